// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The window made whole on the screen it opens on: the platform's report of
// that screen goes through the rule of ScreenFit.h once, before the window
// exists, and the factor it chooses becomes the screen's scale for Qt.
//
//   const ui::ScreenFit fit = ui::fitToScreen({979, 675}, {19, 15});
//   Window window;             // built at the chosen scale
//   ui::showFitted(window, fit);
#include "ui/ScreenFit.h"

class QWidget;

namespace ui {

// Reads the primary screen, chooses by the rule and sets the factor. No
// screen's factor stays below 1.0.
ScreenFit fitToScreen(QSize layout, QPoint layoutPosition);

// Shows the window where the rule put it, or full screen; F11 leaves and
// enters full screen.
void showFitted(QWidget& window, const ScreenFit& fit);

} // namespace ui
