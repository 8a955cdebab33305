// SPDX-License-Identifier: LicenseRef-Zahlomat
// On Windows the frame of an overlapped window follows the screen's dpi:
// AdjustWindowRectExForDpi gives it. Another platform plugin (offscreen)
// draws no frame.
#include "ui/FrameMargins.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>
#include <windows.h>

#include <cmath>

namespace ui {

std::function<FrameMargins(double)> frameMarginsOn(QScreen* screen, QSize)
{
    FrameMargins margins;
    RECT frame{0, 0, 0, 0};
    // The monitor's own dpi, as Qt's Windows platform read it.
    if (QGuiApplication::platformName() == QLatin1String("windows")
        && AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0,
                                    static_cast<UINT>(std::lround(screen->handle()->logicalDpi().first))))
        margins = {static_cast<int>(-frame.left), static_cast<int>(-frame.top), static_cast<int>(frame.right),
                   static_cast<int>(frame.bottom)};
    return [margins](double) { return margins; };
}

bool keepsSizeIncrements()
{
    return false;
}

} // namespace ui
