// SPDX-License-Identifier: LicenseRef-Zahlomat
// The browser's WebAssembly runs on one thread: nothing runs ahead.
#include "runtime/Background.h"

namespace runtime {

bool startInBackground(std::function<void()>)
{
    return false;
}

std::launch aheadPolicy()
{
    return std::launch::deferred;
}

} // namespace runtime
