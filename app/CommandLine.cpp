// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstring>

#include "app/Language.h"
#include "runtime/Console.h"
#include "runtime/Files.h"
#include "ui/FolderDialog.h"

namespace app {

namespace {

const QString chooseFolder = QStringLiteral("choose-folder");
const QString language = QStringLiteral("language");

void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAHLOMAT_VERSION));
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
                          .arg(app::spokenLanguages().join(QStringLiteral(", "))),
                      QCoreApplication::translate("CommandLine", "CODE")});
    //: The argument's name in --help and in the error "nur ein ORDNER ...".
    const QString folder = QCoreApplication::translate("CommandLine", "ORDNER");
    parser.addPositionalArgument(
        folder, QCoreApplication::translate("CommandLine", "Der Ordner mit den Fotos, mit denen gespielt wird."),
        QStringLiteral("[%1]").arg(folder));
}

// Qt's help and help-all options describe themselves in Qt's context; some of
// Qt's catalogues lack them, so the game's own catalogues carry them, in the
// wording of Qt 6.4 and of Qt 6.8 alike.
[[maybe_unused]] constexpr const char* qtsOwnOptions[] = {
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

std::optional<int> tooManyFolders(const QStringList& folders)
{
    if (folders.size() > 1)
        //: A command-line error. ORDNER is the argument's name as translated on its own.
        return fail(QCoreApplication::translate("CommandLine", "nur ein ORDNER kann angegeben werden (siehe --help)"));
    return std::nullopt;
}

} // namespace

std::optional<int> answerBeforeDisplay(int argc, char** argv, const app::Language& language)
{
    const QCoreApplication core(argc, argv);
    language.install();
    if (const auto& unknown = language.unknownOption())
        //: A command-line error: %1 is the code given with --language, %2 the codes Zahlomat speaks.
        return fail(QCoreApplication::translate("CommandLine", "unbekannte Sprache \"%1\" (bekannt sind %2)")
                        .arg(*unknown, app::spokenLanguages().join(QStringLiteral(", "))));
    QCommandLineParser parser;
    describe(parser);
    // An option unknown here may be one of Qt's own; the application object
    // takes those out, and the parse after it has the last word.
    if (!parser.parse(core.arguments()))
        return std::nullopt;
    if (parser.isSet(QStringLiteral("help")))
        return answer(parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        return answer(
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
    const QStringList folders = parser.positionalArguments();
    if (const auto exitCode = tooManyFolders(folders))
        return exitCode;
    if (folders.size() == 1)
        if (const auto why = unusable(folders.front()))
            return fail(*why);
    return std::nullopt;
}

std::optional<int> enterFolder(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) // Qt's usual message and exit code 1 for a wrong option
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments); // Qt's own options too
    const QStringList folders = parser.positionalArguments();
    if (const auto exitCode = tooManyFolders(folders))
        return exitCode;
    QString folder = folders.value(0);
    if (parser.isSet(chooseFolder)) {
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
