// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The controls of the window, thin over Qt's widgets, with the behaviour the
// game relies on: captions where "\r" breaks the line and that are always
// plain text, Enter on a focused button clicks it, a check box
// reports every change of its tick, a memo reads its first line as shown,
// a spinner writes its position into the memo it is bound to.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class QToolButton;

namespace ui {

// A panel: raised one-pixel bevel, its colour, and its caption centred on one line.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    void captionChanged();

private:
    QString caption_;
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Return or the keypad's Enter, which counts like it.
bool isEnterKey(const QKeyEvent* event);
// Enter without Shift, Ctrl or Alt.
bool isPlainEnter(const QKeyEvent* event);

// The caption takes the parent's font colour, the check mark the system's
// text colour on its white box; a click anywhere on the control toggles it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);

protected:
    bool hitButton(const QPoint& position) const override;
};

// A group box whose title takes the palette's text colour in every style:
// Windows' visual styles take it from the theme instead.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& title, QWidget* parent);
};

// The single-line edit field. keyDown reports every key before the field
// takes it, with or without Shift, Ctrl or Alt: Return and the keypad's
// Enter as 13, any other key as its Qt::Key & 0xFFFF (so Escape, 0x01000000,
// arrives as 0); Enter goes no further.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);

signals:
    void keyDown(unsigned short key, Qt::KeyboardModifiers shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A memo takes plain text however it comes (typed, pasted by key, menu or
// middle button, dropped, committed by an input method), line breaks and
// all, up to a length: a long line is wrapped anew at every keystroke (at
// 30 000 characters a key took 0.4 s, 1 MB hung the game). A file list comes
// as the text of its addresses; a picture and an empty clipboard give nothing.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int defaultMaxLength = 10000;

    explicit Memo(QWidget* parent);
    void setAlignment(Qt::Alignment alignment);
    void setMaxLength(int characters) { maxLength_ = characters; }
    // The first line as the memo shows it: a wrapped line counts as several.
    QString firstShownLine() const;

signals:
    // A press and release of the left button inside the text area.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What of `text` fits in place of the selection.
    QString fitting(const QString& text) const;

    bool pressed_ = false;
    int maxLength_ = defaultMaxLength;
};

// An up-down spinner bound to a memo: steps by 1 within its range, no
// wrap-around, and writes the position as the memo's whole text. The arrow
// keys step it while the memo has the focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, Memo* associate, int min, int max, int position);
    void step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Memo* associate_;
    int min_;
    int max_;
    int position_;
    QToolButton* up_;
    QToolButton* down_;
};

// Shows a picture at its own size with its top-left corner at the control's,
// cut off at the edges; where it does not reach, the parent shows through.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// A drawing area that paints nothing of its own but the one bitmap drawn on it.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent);
    void draw(const QImage& bitmap, QPoint at);
    void clear();
    const QImage& drawn() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
    QPoint at_;
};

} // namespace ui
