// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the command line asks of the game, read once at start
// (app/CommandLine.h) and handed to whatever needs it.
#include <QString>
#include <optional>

namespace app {

struct Options {
    QString folder;                  // the folder to play in; empty: the current one
    std::optional<QString> language; // the code --language gives, of a language Zahlomat speaks
    bool chooseFolder = false;       // the folder dialog first
};

} // namespace app
