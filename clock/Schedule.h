// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// When the clock's ticks fall due in real time, and which of them can show
// anything. The ticks lie on a grid of 10 ms periods, the first period
// 1000 ms long; the program wakes only for a tick at which something can
// change (a star, a full row, a finale step) and works out the others.
//
//   uhr::Schedule schedule(clock.now());      // tick 1 falls due 1000 ms later
//   schedule.timeOf(schedule.passed(now) + d)  // when the tick d ahead falls due
#include <chrono>
#include <cstdint>
#include <optional>

namespace uhr {

using std::chrono::nanoseconds;

// A wake-up at most this late follows real time: the ticks passed meanwhile
// count. It lies below the least star period (6 ticks, 60 ms), so such a
// wake-up never owes two stars or two finale steps. A later one (a stopped
// process, a machine under load) handles the tick it was meant for once
// and moves the grid on from the moment it came, dropping the ticks between.
constexpr nanoseconds lateWakeUpBound = std::chrono::milliseconds(50);
static_assert(lateWakeUpBound < std::chrono::milliseconds(60) && lateWakeUpBound >= std::chrono::milliseconds(20),
              "a late wake-up within the bound owes at most one star, and a few periods late still follow real time");

class Schedule {
public:
    explicit Schedule(nanoseconds start);
    // How many ticks have fallen due by now, counted from the start.
    std::int64_t passed(nanoseconds now) const;
    // When tick number `tick` (from 1) falls due.
    nanoseconds timeOf(std::int64_t tick) const;
    // After a wake-up later than the bound: the next tick 10 ms from now.
    void moveOn(std::int64_t tick, nanoseconds now);

private:
    nanoseconds zero_; // where tick 0 would lie on the grid
};

// The counter after `ticks` more ticks: 1 ... 100000 and wrapping, as one
// tick at a time would count it.
std::int32_t advance(std::int32_t counter, std::int64_t ticks);

// How many ticks ahead the counter next reaches a multiple of the pace; across
// the wrap the gap is the pace plus 100000 mod the pace.
int ticksToNextStar(std::int32_t counter, std::int32_t sternTakt);
// How many ticks ahead the next finale step (from 200, every 10) comes.
int ticksToNextFinaleStep(std::int32_t counter);

// What the clock looks at to know what can happen next.
struct Due {
    std::int32_t ticks = 0;
    std::int32_t tempo = 0;
    bool zeitLaeuft = false;
    std::int32_t sternTakt = 0;
    bool rowFull = false;       // the star row holds a full row: the time is up
    bool finaleRunning = false; // the end panel shows, "Programmende" not yet
};
// How many ticks ahead something can show; nothing while nothing can.
std::optional<int> ticksUntilDue(const Due& due);

} // namespace uhr
