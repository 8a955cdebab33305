// SPDX-License-Identifier: LicenseRef-Zahlomat
// On Windows the frame of an overlapped window follows the dpi it is drawn
// at: AdjustWindowRectExForDpi gives it for the dpi that a factor stands for.
#include "ui/FrameMargins.h"

#include <windows.h>

#include <cmath>

namespace ui {

std::function<FrameMargins(double)> frameMarginsOn(QScreen*)
{
    return [](double factor) {
        RECT frame{0, 0, 0, 0};
        const auto dpi = static_cast<UINT>(std::lround(96 * factor));
        if (!AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi))
            return FrameMargins{};
        return FrameMargins{static_cast<int>(-frame.left), static_cast<int>(-frame.top), static_cast<int>(frame.right),
                            static_cast<int>(frame.bottom)};
    };
}

} // namespace ui
