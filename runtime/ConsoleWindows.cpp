// SPDX-License-Identifier: LicenseRef-Zahlomat
// A Windows GUI program gets no console of its own. Started from a console,
// it writes into that one; with its output redirected, into the redirection;
// otherwise its answers show in a box, as Qt's command-line parser shows its
// own (it makes the same choice).
#include "runtime/Console.h"

#include <QCoreApplication>
#include <cstdio>
#include <windows.h>

namespace runtime {

namespace {

bool outputRedirected()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESTDHANDLES) != 0;
}

} // namespace

void attachToStartingConsole()
{
    if (outputRedirected() || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

void tellUser(const QString& line)
{
    if (GetConsoleWindow() || outputRedirected()) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(line.utf16()), reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_ICONERROR);
}

} // namespace runtime
