// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Test doubles for the window's services, and a fixture that builds the
// window offscreen with a seeded generator and a fake clock, so that a test
// drives every tick itself.
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

#include "app/TZahlomatF.h"
#include "support/FakeClock.h"

class RecordingSound : public ui::Sound {
public:
    void MessageBeep(ui::Beep type) override { beeps.push_back(type); }
    std::vector<ui::Beep> beeps;
};

class RecordingReporter : public ui::ErrorReporter {
public:
    void report(const QString& message) override { messages << message; }
    QStringList messages;
};

struct GameWindow {
    // `beeps`, when given, plays the beeps in place of the recording `sound`.
    explicit GameWindow(std::uint32_t seed = 1, ui::Sound* beeps = nullptr);
    TZahlomatF* operator->() { return window.get(); }
    TZahlomatF& operator*() { return *window; }

    // The control of that name in the layout.
    template <class Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = window->findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Waits until the photo's decode has ended and its picture reached the window.
    void waitForPhoto();
    // The clock moved on by n periods of 10 ms, and the ticks handled. The
    // fixture starts 10 ms before the first tick, so ticks(1) is tick 1.
    void ticks(int n);
    // Types the answer and presses Enter in the answer field.
    void answer(const QString& text);
    // Presses Enter where the keyboard focus is, as the user would.
    void enter();
    QWidget* focused() const { return window->focusWidget(); }

    std::atomic<int> decoded{0};
    FakeClock clock;
    RecordingSound sound;
    RecordingReporter reporter;
    std::unique_ptr<TZahlomatF> window;
};
