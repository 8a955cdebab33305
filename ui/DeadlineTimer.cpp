// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/DeadlineTimer.h"

#include <algorithm>

namespace ui {

DeadlineTimer::DeadlineTimer(QObject* parent, const runtime::MonotonicClock& clock)
    : QObject(parent)
    , clock_(clock)
{
    // Precise: a coarse timer may fire up to 5 % of its interval early or late.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        moment_.reset();
        emit timeout();
    });
}

void DeadlineTimer::armFor(std::chrono::nanoseconds moment)
{
    if (moment_ == moment && timer_.isActive())
        return;
    moment_ = moment;
    // Whole milliseconds, rounded up, so that it never fires before the moment.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - clock_.now());
    timer_.start(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
}

void DeadlineTimer::disarm()
{
    moment_.reset();
    timer_.stop();
}

} // namespace ui
