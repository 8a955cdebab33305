// SPDX-License-Identifier: LicenseRef-Zahlomat
// The memo's text, lines and clicks; its length guard is in
// ui/MemoLengthGuard.cpp.
#include "ui/Memo.h"

#include <QMouseEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>

namespace ui {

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
    // Left and right as the memo reads: swapped where it reads from the right.
    QTextOption option = document()->defaultTextOption();
    // The direction is read at the time of the call, so set it before the alignment; a later
    // change does not swap the sides.
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), alignment));
    document()->setDefaultTextOption(option);
}

QString Memo::firstShownLine() const
{
    const QString text = document()->firstBlock().text();
    // Lays out the first paragraph apart from the widget's own layout, with the same font,
    // alignment and wrapping, and makes just one line of it.
    QTextLayout layout(text, document()->defaultFont());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The width is what the text has inside the frame, less the margin on both sides: 200 with a
    // margin of 4 leaves 192.
    if (line.isValid())
        line.setLineWidth(contentsRect().width() - 2 * document()->documentMargin());
    layout.endLayout();
    if (!line.isValid())
        return {};
    return text.mid(line.textStart(), line.textLength());
}

void Memo::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so that gesture gives no
    // click.
    pressed_ = event->button() == Qt::LeftButton;
    QPlainTextEdit::mousePressEvent(event);
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    // The memo gets the release even when the mouse has left it, hence the check of the position.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint());
    // Cleared before the signal, so that a handler running an event loop finds no press pending.
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace ui
