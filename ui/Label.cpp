// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Label.h"

#include "ui/Accessibility.h"

namespace ui {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    speakCaptions();
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    QString shown = QString(caption).replace(u'\r', u'\n');
    // Read from the right in a window that reads so, whatever the caption
    // begins with: a task of digits and signs too stands in the order the
    // schools write it, and aligns as the mirrored layout does.
    if (isRightToLeft() && !shown.isEmpty())
        shown.prepend(QChar(0x200F)); // RIGHT-TO-LEFT MARK
    setText(shown);
    emit captionChanged();
}

} // namespace ui
