// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "clock/Schedule.h"

#include <algorithm>

#include "clock/Clock.h"
#include "clock/Finale.h"

namespace uhr {

namespace {
constexpr nanoseconds period = std::chrono::milliseconds(tickPeriodMs);
constexpr nanoseconds firstPeriod = std::chrono::milliseconds(1000);
constexpr std::int32_t lap = 100000;
} // namespace

// Tick 0 is placed 990 ms after the start, so that tick 1 falls at 1000 ms and one formula serves
// all ticks.
Schedule::Schedule(nanoseconds start)
    : zero_(start + firstPeriod - period)
{
}

std::int64_t Schedule::passed(nanoseconds now) const
{
    return now < zero_ ? 0 : (now - zero_) / period;
}

nanoseconds Schedule::timeOf(std::int64_t tick) const
{
    return zero_ + tick * period;
}

void Schedule::moveOn(std::int64_t tick, nanoseconds now)
{
    // Shifts the grid so that this tick lies exactly at now; later ticks keep their numbers.
    zero_ = now - tick * period;
}

std::int32_t advance(std::int32_t counter, std::int64_t ticks)
{
    if (ticks <= 0)
        return counter;
    // Counting from 0 inside the remainder makes 100000 a value and 0 not: 99999 plus 3 gives
    // (99998 + 3) % 100000 + 1 = 2.
    return static_cast<std::int32_t>((counter - 1 + ticks) % lap + 1);
}

int ticksToNextStar(std::int32_t counter, std::int32_t sternTakt)
{
    // A counter already on a multiple looks a whole pace ahead. Past the wrap counting restarts:
    // at 99998 with pace 7 the next multiple would be 100002, so the answer is 2 + 7 = 9.
    const std::int32_t next = (counter / sternTakt + 1) * sternTakt;
    return next <= lap ? next - counter : lap - counter + sternTakt;
}

int ticksToNextFinaleStep(std::int32_t counter)
{
    if (counter < finaleDelay)
        return finaleDelay - counter;
    return finaleStepTicks - counter % finaleStepTicks;
}

std::optional<int> ticksUntilDue(const Due& due)
{
    std::optional<int> ahead;
    const auto sooner = [&ahead](int ticks) { ahead = ahead ? std::min(*ahead, ticks) : ticks; };
    if (due.zeitLaeuft && due.rowFull)
        sooner(1);
    // Testing the tempo and the limit first keeps ticksToNextStar from dividing by a pace of 0.
    if (due.tempo > 0 && due.zeitLaeuft)
        sooner(ticksToNextStar(due.ticks, due.sternTakt));
    if (due.finaleRunning)
        sooner(ticksToNextFinaleStep(due.ticks));
    return ahead;
}

} // namespace uhr
