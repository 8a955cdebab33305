// SPDX-License-Identifier: LicenseRef-Zahlomat
// A POSIX program always has its standard error output.
#include "runtime/Console.h"

#include <cstdio>

namespace runtime {

void tellUser(const QString& text, Answer kind)
{
    std::fputs(qPrintable(text), kind == Answer::Usage ? stdout : stderr);
}

} // namespace runtime
