// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Where and how large the fixed layout opens on a screen: the rule alone, fed
// with what the platform reports, so that a table of screens can test it.
//
//   const ui::ScreenFit fit = ui::fitWindow({screen, workArea, 1.5, margins}, {979, 675}, {19, 15});
//   // fit.factor 1.375, fit.frame the framed window in screen pixels, fit.position its top left
//   const ui::ScreenFit out = ui::fitWindow(report, {979, 675}, {19, 15}, ui::Mode::window);  // F11 out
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
    QRect screen;        // the whole screen, in screen pixels
    QRect workArea;      // the screen less the panels the system reports, in the same pixels
    double systemFactor; // the scale the system asks for on that screen
    std::function<FrameMargins(double factor)> marginsAt; // the frame the window gets at a factor
    // An X11 window manager keeps a framed window's client at whole
    // multiples of the size increment Qt asks for: one logical pixel,
    // rounded to device pixels (2 at 1.5, 3 at 2.5).
    bool sizeInIncrements = false;
};

struct ScreenFit {
    double factor = 1.0; // the layout's scale on that screen
    bool fullScreen = false;
    QRect frame;     // the framed window in screen pixels (the screen, in full screen)
    QPoint position; // the frame's top left in the window system's logical coordinates
    bool operator==(const ScreenFit&) const = default;
};

// What the window is to be on that screen: what it opens as, a framed
// window (F11 out of full screen, a window moved there), full screen, or the
// layout in the middle of a browser's page.
enum class Mode { start, window, fullScreen, page };

// The factor steps down from the system's own in sixteenths, to 0.75 at least.
inline constexpr double factorStep = 1.0 / 16.0;
inline constexpr double smallestFactor = 0.75;

// The factors are the system's (1.0 where it is lower) and the sixteenths
// below it down to 0.75, largest first.
// - window: the first at which the framed window fits the work area, else
//   0.75; the frame's top left is the layout's position times the factor,
//   moved by the least amount that puts the whole frame inside the work area;
// - fullScreen: the first at which the layout fits the whole screen, else
//   0.75, the layout at the screen's top left;
// - start: the window where it fits at 1.0 or above, else full screen;
// - page: the factor of full screen, the layout without a frame in the
//   screen's middle (at its top left where it is larger).
ScreenFit fitWindow(const ScreenReport& screen, QSize layout, QPoint layoutPosition, Mode mode = Mode::start);

} // namespace ui
