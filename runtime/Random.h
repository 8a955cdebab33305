// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The run time's random generator: a 32-bit linear congruential generator,
// seeded once from the clock at start-up; tests seed it to replay a game.
#include <cstdint>

namespace runtime {

class Random {
public:
    void randomize(); // seed from the clock
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    std::uint32_t seed() const { return seed_; }

    // A uniform integer from 0 to n - 1; Random(0) is 0. Every call advances the seed.
    int operator()(int n);

private:
    std::uint32_t seed_ = 0;
};

} // namespace runtime
