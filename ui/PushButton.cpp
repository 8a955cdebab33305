// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/PushButton.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/EnterKey.h"

namespace ui {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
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

void PushButton::paintEvent(QPaintEvent* event)
{
    if (icon().isNull() || !text().isRightToLeft()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The styles align a caption beside an icon by the caption's own
    // direction, which puts a right-to-left one at the far end of its room,
    // away from the icon and into the edge. So the button is drawn without
    // its label, and the icon and the caption centred together on it.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int spacing = 4;
    const int captionWidth = fontMetrics().horizontalAdvance(text());
    const int left = contents.x() + (contents.width() - (iconSize().width() + spacing + captionWidth)) / 2;
    QRect glyph(QPoint(left, contents.y() + (contents.height() - iconSize().height()) / 2), iconSize());
    QRect caption(left + iconSize().width() + spacing, contents.y(), captionWidth, contents.height());
    // The icon stands on the side the button's direction gives it: after
    // the caption in a button laid out right to left.
    if (isRightToLeft()) {
        caption.moveLeft(left);
        glyph.moveLeft(left + captionWidth + spacing);
    }
    painter.drawPixmap(glyph,
                       icon().pixmap(iconSize(), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    painter.drawItemText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace ui
