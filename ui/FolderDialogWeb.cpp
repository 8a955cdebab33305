// SPDX-License-Identifier: LicenseRef-Zahlomat
// The page holds only the game's own files: there is no folder to choose.
#include "ui/FolderDialog.h"

namespace ui {

QString chooseFolder(const QString&, const QString&)
{
    return {};
}

} // namespace ui
