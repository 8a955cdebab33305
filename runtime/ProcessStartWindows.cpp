// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/ProcessStart.h"

#include "runtime/Console.h"

namespace runtime {

void prepareProcess()
{
    attachToStartingConsole();
}

} // namespace runtime
