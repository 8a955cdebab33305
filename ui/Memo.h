// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A memo: plain text on lines wrapped at its width, read by its first line
// as shown, clicked with the left button. It takes plain text however it
// comes (typed, pasted by key, menu or middle button, dropped, committed by
// an input method), line breaks and all, up to a length: a long line is
// wrapped anew at every keystroke (at 30 000 characters a key took 0.4 s,
// 1 MB hung the game). A file list comes as the text of its addresses; a
// picture and an empty clipboard give nothing. That guard is
// ui/MemoLengthGuard.cpp.
#include <QPlainTextEdit>

namespace ui {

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

} // namespace ui
