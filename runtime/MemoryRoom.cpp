// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/MemoryRoom.h"

#include <algorithm>

namespace runtime {

// Takes the least of the limits present, each less its use; a missing use counts as zero.
std::optional<std::int64_t> memoryRoom(const MemoryReadings& readings)
{
    std::optional<std::int64_t> room;
    // Stops at zero: 120 in use under a limit of 100 leaves 0, not -20.
    const auto atMost = [&room](std::int64_t bytes) { room = std::max<std::int64_t>(0, room ? std::min(*room, bytes) : bytes); };
    if (readings.available)
        atMost(*readings.available);
    if (readings.groupLimit)
        atMost(*readings.groupLimit - readings.groupUsed.value_or(0));
    if (readings.addressLimit)
        atMost(*readings.addressLimit - readings.addressUsed.value_or(0));
    return room;
}

} // namespace runtime
