// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// How much more memory the process may use: the least of what the machine
// has available, what its control group still allows, and what its
// address-space limit leaves. A progressive photo, whose whole coefficients
// are held while it decodes, is decoded only where it fits.
#include <cstdint>
#include <optional>

namespace runtime {

// Linux reads /proc, the control group and RLIMIT_AS; Windows reads
// GlobalMemoryStatusEx, which has no control group; the browser gives the
// most its heap may grow to and what malloc holds of it.
struct MemoryReadings {
    std::optional<std::int64_t> available;      // MemAvailable; the available physical memory
    std::optional<std::int64_t> groupLimit;     // memory.max of the control group, unless "max"
    std::optional<std::int64_t> groupUsed;      // memory.current of the control group
    std::optional<std::int64_t> addressLimit;   // RLIMIT_AS unless unlimited; the total virtual memory
    std::optional<std::int64_t> addressUsed;    // VmSize; the virtual memory in use
};

// The room the readings leave, in bytes; nothing where none of them says.
std::optional<std::int64_t> memoryRoom(const MemoryReadings& readings);

// The readings of this process now.
MemoryReadings readMemory();

} // namespace runtime
