// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The system's dialog for choosing a folder, for --choose-folder.
#include <QString>

namespace ui {

// The folder chosen, starting in `start`; empty where the user cancels. The
// browser has no folders of the user's to show: there it is always empty.
QString chooseFolder(const QString& title, const QString& start);

} // namespace ui
