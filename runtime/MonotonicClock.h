// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Time that only goes forward, from an arbitrary start: what the game's
// clock reads. The program uses the steady clock; a test passes a fake one
// that it advances by hand, so an hour of clock runs in a millisecond.
#include <chrono>

namespace runtime {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

class SteadyClock final : public MonotonicClock {
public:
    std::chrono::nanoseconds now() const override;
};

} // namespace runtime
