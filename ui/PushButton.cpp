// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/PushButton.h"

#include <QKeyEvent>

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

} // namespace ui
