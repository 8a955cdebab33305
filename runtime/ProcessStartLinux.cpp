// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/ProcessStart.h"

#include <malloc.h>

namespace runtime {

void prepareProcess()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace runtime
