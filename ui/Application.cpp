// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Application.h"

#include <cstdio>
#include <exception>

#include "ui/BundledFonts.h"
#include "ui/InputHints.h"
#include "ui/ProgramEnd.h"

namespace ui {

// Prepares fonts, input hints and the program's end once the QApplication base exists, and keeps
// exceptions thrown during event delivery from leaving notify. Such an exception is printed to
// stderr, the event counts as not handled, and the event loop goes on.
Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    loadBundledFonts();
    followInputHints(*this);
    endAfterTheLastWindow(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "unknown failure in an event handler\n");
    }
    return false;
}

QString applicationTitle(const QString& executablePath)
{
    // Without a slash, lastIndexOf gives -1 and the whole text is kept. "/games/zahLOmat.x86.bin"
    // ends as "Zahlomat".
    QString name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    // A name that starts with a full stop is empty by now and stays so.
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace ui
