// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The command line, described once and parsed once, before any display:
// -h/--help, -v/--version, --help-all, --choose-folder, --language CODE and
// an optional FOLDER to play in; Qt's own options (-platform, -style ...)
// are Qt's. With no argument the game reads the current folder. The answers
// speak the language chosen: --language CODE, else the user's.
//
//   const app::CommandLine commandLine = app::readCommandLine(argc, argv);
//   if (commandLine.exitCode) return *commandLine.exitCode;  // answered
//   ui::Application application(argc, argv);               // takes Qt's options out
//   commandLine.language.install();
//   if (auto exitCode = app::enterFolder(commandLine)) return *exitCode;
#include <QStringList>
#include <optional>

#include "app/Language.h"
#include "app/Options.h"

namespace app {

enum class Request { Play, Help, HelpWithQtsOptions, Version };

// What the arguments ask, or why they are wrong: Qt's message for a wrong
// option, or the game's for a language it does not speak, in the language
// installed when this runs.
struct Arguments {
    Options options;
    Request request = Request::Play;
    QString error;
};
Arguments parseArguments(const QStringList& arguments);

struct CommandLine {
    Arguments arguments;
    Language language;
    std::optional<int> exitCode; // help, version, an error: answered, the program ends
};

// The arguments parsed, the language chosen, and what needs no display
// answered: help, version, a wrong option or language, a folder that cannot
// be played in.
CommandLine readCommandLine(int& argc, char** argv);

// With the application object there: the help with Qt's options, the
// folder given or chosen in the desktop's folder dialog made the current
// folder. Nothing when the game is to start there.
std::optional<int> enterFolder(const CommandLine& commandLine);

} // namespace app
