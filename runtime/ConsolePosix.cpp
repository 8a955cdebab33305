// SPDX-License-Identifier: LicenseRef-Zahlomat
// A POSIX program always has its standard error output.
#include "runtime/Console.h"

#include <cstdio>

namespace runtime {

void attachToStartingConsole() {}

void tellUser(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

} // namespace runtime
