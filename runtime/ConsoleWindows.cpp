// SPDX-License-Identifier: LicenseRef-Zahlomat
// A Windows GUI program gets no console of its own. Started from a console,
// it writes into that one; with its output redirected, into the redirection
// (whether or not the start-up information says so: Wine's does not);
// otherwise its answers show in a box, as Qt's command-line parser shows its
// own.
#include "runtime/Console.h"

#include <QCoreApplication>
#include <cstdio>
#include <windows.h>

#include "runtime/ConsoleWindows.h"

namespace runtime {

namespace {

bool leadsSomewhere(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

bool outputSeen()
{
    return GetConsoleWindow() || leadsSomewhere(STD_OUTPUT_HANDLE) || leadsSomewhere(STD_ERROR_HANDLE);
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
