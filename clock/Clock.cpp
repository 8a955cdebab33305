// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "clock/Clock.h"

namespace uhr {

bool starDue(std::int32_t ticks, std::int32_t tempo, bool zeitLaeuft, std::int32_t sternTakt)
{
    // The remainder comes last: && stops before dividing by sternTakt when no limit runs.
    return tempo > 0 && zeitLaeuft && ticks % sternTakt == 0;
}

} // namespace uhr
