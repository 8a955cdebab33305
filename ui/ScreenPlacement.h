// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The window made whole on every screen: each screen's report goes through
// the rule of ScreenFit.h, and the factor it chooses becomes that screen's
// scale for Qt, so that the layout keeps its coordinates and Qt draws it at
// the screen's resolution; below 1.0 the layout scales itself
// (LayoutScale.h). The screen the window opens on gets the factor
// of its start, every other screen that of a framed window, so that a
// window moved there is whole too. On the desktop F11 switches between a
// framed window and full screen, each at the factor the rule gives it on the
// window's screen; in the browser the layout lies in the middle of the page
// and follows it when it is resized or turned.
//
//   ui::ScreenPlacement placement({979, 675}, {19, 15});  // before the window exists
//   Window window;                                       // built at the chosen scale
//   placement.show(window);
#include <QHash>

#include "ui/ScreenFit.h"

class QScreen;
class QWidget;

namespace ui {

class ScreenPlacement {
public:
    // Reads every screen and sets its factor; the window opens on the primary one.
    ScreenPlacement(QSize layout, QPoint layoutPosition);
    ScreenPlacement(const ScreenPlacement&) = delete;
    ScreenPlacement& operator=(const ScreenPlacement&) = delete;

    const ScreenFit& start() const { return start_; }

    // Shows the window where the rule put it, or full screen. The placement
    // outlives the window.
    void show(QWidget& window);

private:
    // The mode each screen starts in, the platform's own.
    static Mode startMode(bool primary);
    static void logChoice(const ScreenReport& report, const ScreenFit& fit);
    ScreenReport reportOn(QScreen* screen) const;
    void scale(QWidget& window, double factor) const;
    QSize nativeClientSize(const QWidget& window) const;
    // The platform's own answers: F11 on the desktop; the window anew on the
    // screen it is on now, moved there (desktop) or resized (browser).
    void switchFullScreen(QWidget& window);
    void followScreen(QWidget& window);

    QSize layout_;
    QPoint layoutPosition_;
    QHash<const QScreen*, double> systemFactors_; // each screen's scale before the rule set its own
    ScreenFit start_;
};

} // namespace ui
