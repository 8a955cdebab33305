// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/FolderDialog.h"

#include <QFileDialog>

namespace ui {

QString chooseFolder(const QString& title, const QString& start)
{
    // Without a parent widget the dialog belongs to no window; the call blocks until it closes.
    return QFileDialog::getExistingDirectory(nullptr, title, start);
}

} // namespace ui
