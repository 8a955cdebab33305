// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A single-shot timer armed for a moment of the monotonic clock, or not at
// all: the program sleeps until something is due. Arming it again for the
// moment it already waits for changes nothing.
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

#include "runtime/MonotonicClock.h"

namespace ui {

class DeadlineTimer : public QObject {
    Q_OBJECT
public:
    DeadlineTimer(QObject* parent, const runtime::MonotonicClock& clock);

    // Fires once, never before the moment.
    void armFor(std::chrono::nanoseconds moment);
    void disarm();
    std::optional<std::chrono::nanoseconds> armedFor() const { return moment_; }

signals:
    void timeout();

private:
    const runtime::MonotonicClock& clock_;
    QTimer timer_;
    std::optional<std::chrono::nanoseconds> moment_;
};

} // namespace ui
