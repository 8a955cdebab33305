#include "ui/PeriodicTimer.h"

namespace ui {

PeriodicTimer::PeriodicTimer(QObject* parent, int intervalMs)
    : QObject(parent)
{
    // Precise, so that 10 ms ticks stay close to 10 ms; an overdue tick fires once.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &PeriodicTimer::tick);
}

void PeriodicTimer::setInterval(int intervalMs)
{
    // QTimer restarts its period on every setInterval, even for the same value.
    if (intervalMs != timer_.interval())
        timer_.setInterval(intervalMs);
}

void PeriodicTimer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

} // namespace ui
