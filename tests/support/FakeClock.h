// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A monotonic clock that moves only when the test moves it.
#include <chrono>

#include "runtime/MonotonicClock.h"

class FakeClock : public runtime::MonotonicClock {
public:
    std::chrono::nanoseconds now() const override { return now_; }
    void advance(std::chrono::nanoseconds by) { now_ += by; }
    void set(std::chrono::nanoseconds to) { now_ = to; }

private:
    std::chrono::nanoseconds now_{0};
};
