// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/MonotonicClock.h"

namespace runtime {

// Reads the steady clock as nanoseconds since its own epoch.
std::chrono::nanoseconds SteadyClock::now() const
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace runtime
