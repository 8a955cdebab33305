// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The command line: Qt's own options (-platform, -style ...), -h/--help,
// -v/--version, --choose-folder, --language CODE and an optional FOLDER to
// play in. With no argument the game reads the current folder. It speaks the
// language chosen at start.
//
//   const app::Language language(argc, argv);
//   if (auto exit = app::answerBeforeDisplay(argc, argv, language)) return *exit;
//   ui::Application application(argc, argv);   // takes Qt's own options out
//   language.install();
//   if (auto exit = app::enterFolder(application.arguments())) return *exit;
#include <QStringList>
#include <optional>

#include "app/Language.h"

namespace app {

// Help, version, an unknown language and a folder that cannot be entered,
// answered without a display; nothing when the program is to go on.
std::optional<int> answerBeforeDisplay(int argc, char** argv, const Language& language);

// Qt's usual message for a wrong option; the folder given, or chosen in the
// desktop's folder dialog, becomes the current folder. Nothing when the
// game is to start there.
std::optional<int> enterFolder(const QStringList& arguments);

} // namespace app
