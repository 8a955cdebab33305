// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The options that Qt's application objects and platform plugins take out of
// the command line themselves (-platform xcb, -style fusion, -reverse ...).
// The game's parser knows them, hidden from --help, so that the one parse
// before the display reads the game's own options and folder right; Qt still
// acts on them.
#include <QCommandLineOption>
#include <QList>

namespace app {

QList<QCommandLineOption> qtsOwnOptions();

} // namespace app
