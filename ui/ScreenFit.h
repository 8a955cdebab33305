// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Where and how large the fixed layout opens on a screen: the rule alone, fed
// with what the platform reports, so that a table of screens can test it.
//
//   const ui::ScreenFit fit = ui::fitWindow({screen, workArea, 1.5, margins}, {979, 675}, {19, 15});
//   // fit.factor 1.375, fit.frame the framed window in screen pixels, fit.position its top left
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace ui {

// A frame's margins around the client area, in the screen's own pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

struct ScreenReport {
    QRect screen;         // the whole screen, in screen pixels
    QRect workArea;       // the screen less the panels the system reports, in the same pixels
    double systemFactor;  // the scale the system asks for on that screen
    std::function<FrameMargins(double factor)> marginsAt;  // the frame the window gets at a factor
};

struct ScreenFit {
    double factor = 1.0;   // the layout's scale on that screen
    bool fullScreen = false;
    QRect frame;           // the framed window in screen pixels (the screen, in full screen)
    QPoint position;       // the frame's top left in the window system's logical coordinates
    bool operator==(const ScreenFit&) const = default;
};

// The factor steps down from the system's own in sixteenths.
inline constexpr double factorStep = 1.0 / 16.0;

// The client area at a factor, rounded as the window system rounds it.
QSize scaledClient(QSize layout, double factor);

// The system's factor where the framed window fits the work area there;
// otherwise the largest sixteenth below it at which it fits, never below 1.0;
// where it does not fit even at 1.0, full screen at 1.0. The frame's top left
// is the layout's position times the factor, moved by the least amount that
// puts the whole frame inside the work area.
ScreenFit fitWindow(const ScreenReport& screen, QSize layout, QPoint layoutPosition);

} // namespace ui
