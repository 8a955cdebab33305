// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Random.h"

#include <chrono>

namespace runtime {

// Seeds and steps a generator whose whole state is seed_, wrapping modulo 2^32.
void Random::randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed_ = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

int Random::operator()(int n)
{
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0)
        return 0;
    // Scales the seed down to n: 6 with seed 0x80000000 gives 3.
    return static_cast<int>((static_cast<std::uint64_t>(n) * seed_) >> 32);
}

} // namespace runtime
