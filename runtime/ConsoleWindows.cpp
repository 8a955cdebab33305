// SPDX-License-Identifier: LicenseRef-Zahlomat
// A Windows GUI program gets no console of its own. Started from a console,
// it writes into that one; with its output redirected, into the redirection
// (whether or not the start-up information says so: Wine's does not);
// otherwise its answers show in a box, as Qt's command-line parser shows its
// own.
#include "runtime/Console.h"
#include "runtime/ProcessStart.h"

#include <QCoreApplication>
#include <cstdio>
#include <windows.h>

namespace runtime {

namespace {

bool leadsSomewhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool outputSeen()
{
    return GetConsoleWindow() || leadsSomewhere(STD_OUTPUT_HANDLE) || leadsSomewhere(STD_ERROR_HANDLE);
}

} // namespace

// All a Windows process prepares before it runs (runtime/ProcessStart.h):
// it takes over the console of the program that started it, where there is
// one and the output is not redirected anyway.
void prepareProcess()
{
    if (outputSeen() || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

void tellUser(const QString& text, Answer kind)
{
    if (outputSeen()) {
        std::FILE* stream = kind == Answer::Usage ? stdout : stderr;
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
        return;
    }
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.trimmed().utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | (kind == Answer::Usage ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace runtime
