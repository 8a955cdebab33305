// SPDX-License-Identifier: LicenseRef-Zahlomat
// On the desktop the box is modal and runs its own event loop.
#include <QMessageBox>

#include "ui/ErrorBox.h"

namespace ui {

void showCriticalBox(QWidget* parent, const QString& title, const QString& text, std::function<void()> closed)
{
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    closed();
}

} // namespace ui
