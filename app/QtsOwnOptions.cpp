// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/QtsOwnOptions.h"

namespace app {

namespace {

// Those of QCoreApplication, QGuiApplication, QApplication and the X11 plugin.
constexpr const char* withValue[] = {
    "qmljsdebugger", "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name", "visual",
};
// Names listed here stand alone: moved to the list above, "reverse" would swallow the argument
// after it, such as a folder, as its value.
constexpr const char* flags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb", "qdevel", "qdebug"};

// A non-empty value name is what makes QCommandLineOption expect a value, so "fusion" after
// "style" isn't left over as a positional argument.
QCommandLineOption hidden(const char* name, bool takesValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

QList<QCommandLineOption> qtsOwnOptions()
{
    QList<QCommandLineOption> options;
    // No name may stand in both lists, since QCommandLineParser refuses a second option of the
    // same name.
    for (const char* name : withValue)
        options.append(hidden(name, true));
    for (const char* name : flags)
        options.append(hidden(name, false));
    return options;
}

} // namespace app
