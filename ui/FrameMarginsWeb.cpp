// SPDX-License-Identifier: LicenseRef-Zahlomat
// In the browser the window lies in the page without a frame of its own.
#include "ui/FrameMargins.h"

namespace ui {

std::function<FrameMargins(double)> frameMarginsOn(QScreen*, QSize)
{
    return [](double) { return FrameMargins{}; };
}

bool keepsSizeIncrements()
{
    return false;
}

} // namespace ui
