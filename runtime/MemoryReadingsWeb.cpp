// SPDX-License-Identifier: LicenseRef-Zahlomat
// The memory readings of the WebAssembly module in the browser: its heap may
// grow to a fixed most, and what malloc holds is what it uses of it. The
// browser tells nothing of the machine's memory.
#include "runtime/MemoryRoom.h"

#include <emscripten/heap.h>
#include <malloc.h>

namespace runtime {

MemoryReadings readMemory()
{
    MemoryReadings readings;
    readings.addressLimit = static_cast<std::int64_t>(emscripten_get_heap_max());
    readings.addressUsed = static_cast<std::int64_t>(mallinfo().uordblks);
    return readings;
}

} // namespace runtime
