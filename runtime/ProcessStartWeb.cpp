// SPDX-License-Identifier: LicenseRef-Zahlomat
// The browser starts the module with nothing to set up: one thread, one heap.
#include "runtime/ProcessStart.h"

namespace runtime {

void prepareProcess() {}

} // namespace runtime
