// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A fixture that builds the window offscreen with the recording doubles, a
// seeded generator and a fake clock, so that a test drives every tick itself;
// it reaches the window's controls and game through the probe.
#include <atomic>
#include <memory>

#include "app/TZahlomatF.h"
#include "support/FakeClock.h"
#include "support/Recorders.h"
#include "support/ScriptableDraws.h"
#include "support/WindowProbe.h"

struct GameWindow : WindowProbe {
    // `beeps`, when given, plays the beeps in place of the recording `sound`.
    explicit GameWindow(std::uint32_t seed = 1, ui::Sound* beeps = nullptr);
    app::TZahlomatF* operator->() { return window.get(); }
    app::TZahlomatF& operator*() { return *window; }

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
    ScriptableDraws draws;
    RecordingSound sound;
    RecordingReporter reporter;
    std::unique_ptr<app::TZahlomatF> window;
};
