// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <cstring>

#include "app/QtsOwnOptions.h"
#include "runtime/Console.h"
#include "runtime/Files.h"
#include "ui/FolderDialog.h"

namespace app {

namespace {

const QString chooseFolder = QStringLiteral("choose-folder");
const QString language = QStringLiteral("language");

// The game's options, described in the language installed now: the parse
// needs only their names, the help their descriptions.
void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAHLOMAT_VERSION));
    // Qt's own options are single words after one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The description in --help: lines of at most 79 characters. ORDNER is the argument's
    //: name as translated on its own.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Zahlomat: ein Rechentrainer für Kinder. Jede richtige Antwort deckt ein Stück\n"
        "eines Fotos aus dem Ordner auf, in dem das Spiel spielt: seine *.jpg-Fotos,\n"
        "ihre *.txt-Titel und die Logos quox.bmp und quoxx.bmp. Ohne ORDNER ist das der\n"
        "aktuelle Ordner."));
    parser.addHelpOption();
    parser.addVersionOption();
    //: --choose-folder in --help.
    parser.addOption(
        {chooseFolder,
         QCoreApplication::translate("CommandLine", "Zuerst den Ordner mit Fotos in einem Dialog wählen.")});
    //: --language in --help: %1 lists the codes Zahlomat speaks. CODE is the value's name.
    parser.addOption({language,
                      QCoreApplication::translate("CommandLine", "Sprache des Spiels: %1 (mit oder ohne Region).")
                          .arg(spokenLanguages().join(QStringLiteral(", "))),
                      QCoreApplication::translate("CommandLine", "CODE")});
    parser.addOptions(qtsOwnOptions());
    //: The argument's name in --help and in the error "nur ein ORDNER ...".
    const QString folder = QCoreApplication::translate("CommandLine", "ORDNER");
    parser.addPositionalArgument(
        folder, QCoreApplication::translate("CommandLine", "Der Ordner mit den Fotos, mit denen gespielt wird."),
        QStringLiteral("[%1]").arg(folder));
}

// Qt's help and help-all options describe themselves in Qt's context; some of
// Qt's catalogues lack them, so the game's own catalogues carry them, in the
// wording of Qt 6.4 and of Qt 6.8 alike.
[[maybe_unused]] constexpr const char* qtsOwnDescriptions[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help, including generic Qt options."),
};

int fail(const QString& message)
{
    runtime::tellUser(QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), message),
                      runtime::Answer::Error);
    return 1;
}

// Help and version go out as Qt's parser writes them, but wherever the
// output can be seen: Qt's own choice under Windows misses a redirection
// that carries no start-up flag.
int answer(const QString& text)
{
    runtime::tellUser(text, runtime::Answer::Usage);
    return 0;
}

// What the errno value says, in the system's language.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString cannotOpen(const QString& folder, int error)
{
    //: A command-line error: %1 is the folder, %2 the system's reason ("No such file or directory").
    return QCoreApplication::translate("CommandLine", "Der Ordner \"%1\" lässt sich nicht öffnen: %2")
        .arg(folder, systemError(error));
}

QString cannotEnter(const QString& folder, int error)
{
    //: A command-line error: %1 is the folder, %2 the system's reason ("Permission denied").
    return QCoreApplication::translate("CommandLine", "In den Ordner \"%1\" lässt sich nicht wechseln: %2")
        .arg(folder, systemError(error));
}

// Why the folder cannot be played in, or nothing.
std::optional<QString> unusable(const QString& folder)
{
    using Problem = runtime::FolderCheck::Problem;
    const runtime::FolderCheck check = runtime::checkFolder(folder);
    switch (check.problem) {
    case Problem::None:
        return std::nullopt;
    case Problem::CannotOpen:
        return cannotOpen(folder, check.error);
    case Problem::NotAFolder:
        //: A command-line error: %1 is what was given as the folder.
        return QCoreApplication::translate("CommandLine", "\"%1\" ist kein Ordner").arg(folder);
    case Problem::CannotEnter:
        return cannotEnter(folder, check.error);
    }
    return std::nullopt;
}

Request requestOf(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("help")))
        return Request::Help;
    if (parser.isSet(QStringLiteral("help-all")))
        return Request::HelpWithQtsOptions;
    if (parser.isSet(QStringLiteral("version")))
        return Request::Version;
    return Request::Play;
}

// What needs no display, answered in the language installed.
std::optional<int> answerBeforeDisplay(const Arguments& arguments)
{
    if (!arguments.error.isEmpty())
        return fail(arguments.error);
    switch (arguments.request) {
    case Request::Help: {
        QCommandLineParser parser;
        describe(parser);
        return answer(parser.helpText());
    }
    case Request::Version:
        return answer(
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    case Request::HelpWithQtsOptions: // Qt alone knows its options, with its application object
    case Request::Play:
        break;
    }
    if (!arguments.options.folder.isEmpty())
        if (const auto why = unusable(arguments.options.folder))
            return fail(*why);
    return std::nullopt;
}

} // namespace

Arguments parseArguments(const QStringList& given)
{
    QCommandLineParser parser;
    describe(parser);
    Arguments arguments;
    const bool parsed = parser.parse(given);
    // A language Zahlomat does not speak is named before any other fault; a
    // missing value is Qt's to name.
    if (parser.isSet(language) && (parsed || !parser.value(language).isEmpty())) {
        const QString code = parser.value(language);
        if (!spokenLanguageOf(code)) {
            //: A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.
            arguments.error = QCoreApplication::translate("CommandLine", "unbekannte Sprache \"%1\" (bekannt sind %2)")
                                  .arg(code, spokenLanguages().join(QStringLiteral(", ")));
            return arguments;
        }
        arguments.options.language = code;
    }
    if (!parsed) {
        arguments.error = parser.errorText(); // Qt's usual message
        return arguments;
    }
    arguments.request = requestOf(parser);
    arguments.options.chooseFolder = parser.isSet(chooseFolder);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        //: A command-line error. ORDNER is the argument's name as translated on its own.
        arguments.error = QCoreApplication::translate("CommandLine", "nur ein ORDNER kann angegeben werden (siehe --help)");
    else
        arguments.options.folder = folders.value(0);
    return arguments;
}

CommandLine readCommandLine(int& argc, char** argv)
{
    const QCoreApplication core(argc, argv); // the arguments as the system gives them
    const QStringList given = core.arguments();
    Arguments arguments = parseArguments(given);
    CommandLine commandLine{{}, Language(arguments.options.language, QLocale::system().uiLanguages()), {}};
    commandLine.language.install();
    // The messages in the language now chosen.
    if (!arguments.error.isEmpty())
        arguments = parseArguments(given);
    commandLine.exitCode = answerBeforeDisplay(arguments);
    commandLine.arguments = std::move(arguments);
    return commandLine;
}

std::optional<int> enterFolder(const CommandLine& commandLine)
{
    const Options& options = commandLine.arguments.options;
    if (commandLine.arguments.request == Request::HelpWithQtsOptions) {
        QCommandLineParser parser;
        describe(parser);
        parser.process(QCoreApplication::arguments()); // prints, and ends the program
    }
    QString folder = options.folder;
    if (options.chooseFolder) {
        const QString start = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                               : folder;
        //: The title of the folder dialog that --choose-folder opens.
        folder = ui::chooseFolder(QCoreApplication::translate("CommandLine", "Ordner mit Fotos wählen"), start);
        if (folder.isEmpty())
            return 0; // cancelled
    }
    if (folder.isEmpty())
        return std::nullopt;
    if (const auto why = unusable(folder))
        return fail(*why);
    if (const int error = runtime::enterFolder(folder))
        return fail(cannotEnter(folder, error));
    return std::nullopt;
}

} // namespace app
