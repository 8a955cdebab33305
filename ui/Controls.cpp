// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <cmath>

#include "ui/Accessibility.h"
#include "ui/Look.h"
#include "runtime/Numbers.h"

namespace ui {

namespace {
// Works on its own copy, so the caller's caption keeps its "\r". Each "\r" becomes one "\n", which
// QLabel shows as a line break.
QString shownText(QString caption)
{
    return caption.replace(u'\r', u'\n');
}
} // namespace

Panel::Panel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    speakCaptions();
}

void Panel::setCaption(const QString& caption)
{
    // An unchanged caption causes neither a repaint nor an announcement, so callers may set it as
    // often as they like.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    announceNameChange(this);
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // One line, centred: a caption wider than the panel is cut off at both ends.
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, even when the pointer has left it; the
    // position test makes dragging off the panel cancel the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    speakCaptions();
}

void Label::setCaption(const QString& caption)
{
    // Compares with the caption as it was given, not with text(), where "\r" has already become
    // "\n".
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(shownText(caption));
    emit captionChanged();
}

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isPlainEnter(const QKeyEvent* event)
{
    // Only these three are tested, not "no modifiers at all": Enter on the numeric keypad carries
    // Qt::KeypadModifier and must still count as plain.
    const auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return isEnterKey(event) && !(event->modifiers() & chords);
}

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
    // In a dialog an auto-default button would also answer Enter pressed in another control.
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (isPlainEnter(event)) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // Starts from the current palette, so the roles not set here, the caption's among them, still
    // come from the parent.
    QPalette own = palette();
    own.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    own.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    setPalette(own);
}

bool CheckBox::hitButton(const QPoint& position) const
{
    return rect().contains(position);
}

namespace {
// A sunken three-dimensional border in straight lines: the rounded,
// antialiased frame of Qt's own style is rasterised on worker threads each
// time the cursor blinks over it.
class SunkenEditStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // This primitive stands for the background as well as the frame, so the base colour is
        // filled first. The null brush in the next call leaves that fill alone.
        painter->fillRect(option->rect, option->palette.base());
        qDrawWinPanel(painter, option->rect, option->palette, true, nullptr);
    }
};
} // namespace

namespace {
class PaletteTitleStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // The hint's result is an int that carries the colour's RGBA value. It comes from the
        // palette's Text role, so changing that role recolours the title; without an option there
        // is no palette to read, and the base style answers.
        if (hint == SH_GroupBox_TextLabelColor && option)
            return int(option->palette.color(QPalette::Text).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};
} // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* style = new PaletteTitleStyle;
    // setStyle() does not take ownership; as a child of the box the style is deleted with it.
    style->setParent(this);
    setStyle(style);
}

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
    auto* style = new SunkenEditStyle;
    style->setParent(this);
    setStyle(style);
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = isEnterKey(event);
    // Listeners hear of the key before the text changes. Other keys are cut to their low 16 bits:
    // Qt::Key_A arrives as 65, Qt::Key_Up (0x01000013) as 19. Both Enter keys would come out as
    // different small numbers, so they are reported as 13.
    emit keyDown(enter ? 13 : static_cast<unsigned short>(event->key() & 0xFFFF), event->modifiers());
    // Enter ends here: QLineEdit never sees it, so it emits no returnPressed(), and the parent
    // does not get the key.
    if (enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void Memo::setAlignment(Qt::Alignment alignment)
{
    // The option is copied, changed and put back, so its other settings survive. It applies to the
    // whole document.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

// Lays the first paragraph out again with the memo's font, wrap mode and width and returns what
// the first line takes. The text is not trimmed, so a space at the break may stay at its end.
QString Memo::firstShownLine() const
{
    const QString text = document()->firstBlock().text();
    QTextLayout layout(text, document()->defaultFont());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(contentsRect().width() - 2 * document()->documentMargin());
    layout.endLayout();
    if (!line.isValid())
        return {};
    return text.mid(line.textStart(), line.textLength());
}

QString Memo::fitting(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    // characterCount() includes the closing paragraph separator, hence the 1. Selected text is
    // about to be replaced and frees its room: with a maximum of 10, 8 characters and 3 of them
    // selected, 5 are kept and 5 more fit.
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    // The lower bound matters when the memo already holds more than the maximum: left() with a
    // negative count returns the whole string.
    return text.left(std::max<qsizetype>(0, maxLength_ - kept));
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Backspace and control chords carry no printable text, so they still work in a full memo.
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = fitting(event->commitString());
    if (commit.size() == event->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // Input methods bypass keyPressEvent(), so the limit is applied again here. The replacement
    // event keeps the composition and the replaced range and shortens only the committed text.
    QInputMethodEvent clipped(event->preeditString(), event->attributes());
    clipped.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&clipped);
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // Qt's own paste reads an empty clipboard's null data and crashes.
    if (!canInsertFromMimeData(source) || isReadOnly())
        return;
    // Replaces the selection, which fitting() has already counted as free room.
    insertPlainText(fitting(source->text()));
}

void Memo::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QPlainTextEdit::mousePressEvent(event);
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    // Mouse positions arrive in the viewport's coordinates, so its rectangle is the one to test. A
    // click needs both the press and the release of the left button.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint());
    // Cleared before the signal, so a handler never finds the old press still set.
    pressed_ = false;
    if (click)
        emit clicked();
}

// The memo must exist, and min must not exceed max, as std::clamp requires. The starting position
// is written as given; the range is applied from the first step on.
UpDown::UpDown(QWidget* parent, Memo* associate, int min, int max, int position)
    : QWidget(parent)
    , associate_(associate)
    , min_(min)
    , max_(max)
    , position_(position)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    for (QToolButton* button : {up_, down_}) {
        // Black arrows, not the panel's font colour.
        setFontColor(button, Qt::black);
        // A click on an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    // The filter sees the memo's keys before the memo does.
    associate_->installEventFilter(this);
    associate_->setPlainText(runtime::IntToStr(position_));
}

void UpDown::step(int delta)
{
    // A number typed into the memo is where the step starts from.
    const int typed = runtime::StrToIntDef(associate_->toPlainText(), position_);
    // Clamped before the step as well as after: in a range of 1 to 10, a typed 50 counts as 10, so
    // a step down gives 9 and not 10. Text that is no number falls back to the last position.
    const int from = std::clamp(typed, min_, max_);
    position_ = std::clamp(from + delta, min_, max_);
    associate_->setPlainText(runtime::IntToStr(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // Swallows the key, so the memo's cursor does not move too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(0, half, width(), height() - half);
}

Image::Image(QWidget* parent)
    : QWidget(parent)
{
}

void Image::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Doubled or shown as it is, a photo keeps its pixels; at any other scale
    // it is resampled smoothly rather than with uneven pixel rows.
    const qreal ratio = devicePixelRatioF();
    // At 1.5 the ratio differs from its floor and is smoothed; at 1.0 or 2.0 it does not.
    if (ratio != std::floor(ratio))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(0, 0), picture_);
}

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
}

void PaintBox::draw(const QImage& bitmap, QPoint at)
{
    // Nothing is painted here: the bitmap and its place are kept, so that every later repaint can
    // draw them again.
    bitmap_ = bitmap;
    at_ = at;
    update();
}

void PaintBox::clear()
{
    if (bitmap_.isNull())
        return;
    bitmap_ = QImage();
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (bitmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(at_, bitmap_);
}

} // namespace ui
