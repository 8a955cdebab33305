// SPDX-License-Identifier: LicenseRef-Zahlomat
// The browser runs no event loop of a box's own: the box opens over the
// window and reports its closing.
#include <QMessageBox>

#include "ui/ErrorBox.h"

namespace ui {

void showCriticalBox(QWidget* parent, const QString& title, const QString& text, std::function<void()> closed)
{
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)] { closed(); });
    box->open();
}

} // namespace ui
