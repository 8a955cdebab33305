// SPDX-License-Identifier: LicenseRef-Zahlomat
// All a Windows process prepares before it runs: it takes over the console
// of the program that started it, where there is one and the output is not
// redirected anyway, so that the command line's answers show there.
#include "runtime/ProcessStart.h"

#include <cstdio>
#include <windows.h>

#include "runtime/ConsoleWindows.h"

namespace runtime {

void prepareProcess()
{
    if (outputSeen() || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

} // namespace runtime
