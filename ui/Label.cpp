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
    setText(QString(caption).replace(u'\r', u'\n'));
    emit captionChanged();
}

} // namespace ui
