// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The frame the window system puts around a top-level window, asked before
// the window shows. One file per system answers it.
#include <functional>

#include "ui/ScreenFit.h"

class QScreen;

namespace ui {

// The frame's margins on that screen for a window of that size, as a
// function of the layout's factor.
// A window manager's frame and a Windows frame follow the screen's own
// scale whatever the layout's; a frame the program draws itself would
// scale with the layout.
std::function<FrameMargins(double factor)> frameMarginsOn(QScreen* screen, QSize window);

// Whether the window manager keeps a framed window's client at whole
// multiples of the size increment that Qt asks for.
bool keepsSizeIncrements();

} // namespace ui
