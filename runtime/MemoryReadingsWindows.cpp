// SPDX-License-Identifier: LicenseRef-Zahlomat
// The memory readings of a Windows process: the available physical memory,
// and the process's virtual address space with what of it is in use.
#include "runtime/MemoryRoom.h"

#include <windows.h>

namespace runtime {

MemoryReadings readMemory()
{
    MemoryReadings readings;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status)) {
        readings.available = std::int64_t(status.ullAvailPhys);
        readings.addressLimit = std::int64_t(status.ullTotalVirtual);
        readings.addressUsed = std::int64_t(status.ullTotalVirtual - status.ullAvailVirtual);
    }
    return readings;
}

} // namespace runtime
