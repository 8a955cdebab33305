// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <cstring>

#include "runtime/Console.h"
#include "runtime/Files.h"

namespace commandline {

namespace {

const QString chooseFolder = QStringLiteral("choose-folder");

void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZAHLOMAT_VERSION));
    parser.setApplicationDescription(QStringLiteral(
        "Zahlomat: an arithmetic trainer for children. Every right answer uncovers a piece of a photo\n"
        "from the folder the game plays in: its *.jpg photos, their *.txt titles and the logos\n"
        "quox.bmp and quoxx.bmp. Without FOLDER that is the current folder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({chooseFolder, QStringLiteral("Choose the folder of photos in a dialog first.")});
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder of photos to play with."),
                                 QStringLiteral("[FOLDER]"));
}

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

// "cannot VERB the folder "FOLDER": what the errno value says".
QString cannot(const char* verb, const QString& folder, int error)
{
    return QStringLiteral("cannot %1 the folder \"%2\": %3")
        .arg(QLatin1StringView(verb), folder, QString::fromLocal8Bit(std::strerror(error)));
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
        return cannot("open", folder, check.error);
    case Problem::NotAFolder:
        return QStringLiteral("\"%1\" is not a folder").arg(folder);
    case Problem::CannotEnter:
        return cannot("enter", folder, check.error);
    }
    return std::nullopt;
}

std::optional<int> tooManyFolders(const QStringList& folders)
{
    if (folders.size() > 1)
        return fail(QStringLiteral("only one FOLDER can be given (see --help)"));
    return std::nullopt;
}

} // namespace

std::optional<int> answerBeforeDisplay(int argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // An option unknown here may be one of Qt's own; the application object
    // takes those out, and the parse after it has the last word.
    if (!parser.parse(core.arguments()))
        return std::nullopt;
    if (parser.isSet(QStringLiteral("help")))
        return answer(parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        return answer(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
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
    if (!parser.parse(arguments))  // Qt's usual message and exit code 1 for a wrong option
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);  // Qt's own options too
    const QStringList folders = parser.positionalArguments();
    if (const auto exitCode = tooManyFolders(folders))
        return exitCode;
    QString folder = folders.value(0);
    if (parser.isSet(chooseFolder)) {
        const QString start = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : folder;
        folder = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Ordner mit Fotos wählen"), start);
        if (folder.isEmpty())
            return 0;  // cancelled
    }
    if (folder.isEmpty())
        return std::nullopt;
    if (const auto why = unusable(folder))
        return fail(*why);
    if (const int error = runtime::enterFolder(folder))
        return fail(cannot("enter", folder, error));
    return std::nullopt;
}

} // namespace commandline
