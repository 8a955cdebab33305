// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The frame the window system puts around a top-level window, asked before
// the window shows. One file per system answers it.
#include <functional>

#include "ui/ScreenFit.h"

class QScreen;

namespace ui {

// The frame's margins on that screen as a function of the layout's factor:
// a window manager's frame keeps its size, a Windows frame scales with the
// screen's dpi.
std::function<FrameMargins(double factor)> frameMarginsOn(QScreen* screen);

} // namespace ui
