// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/CheckBox.h"

#include <QApplication>

namespace ui {

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    // Set explicitly, these two roles no longer follow the parent's palette.
    QPalette own = palette();
    own.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
    own.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    setPalette(own);
}

bool CheckBox::hitButton(const QPoint& position) const
{
    // QCheckBox itself takes clicks only on the box and its caption.
    return rect().contains(position);
}

} // namespace ui
