// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

QSize framed(QSize client, const FrameMargins& m)
{
    return {client.width() + m.left + m.right, client.height() + m.top + m.bottom};
}

bool fits(QSize frame, const QRect& area)
{
    return frame.width() <= area.width() && frame.height() <= area.height();
}

// The smallest move that brings [start, start + length) inside [low, high).
int intoRange(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

// Where the window system puts a logical coordinate: times the factor, rounded.
int placed(int logical, int origin, double factor)
{
    return origin + static_cast<int>(std::lround(logical * factor));
}

// A frame's left or top edge in screen pixels as a logical coordinate
// relative to the screen's origin: the window system places it at that
// coordinate times the factor, rounded. Where the frame touches the work
// area's edge, the rounding goes inside.
int toLogical(int pixel, int origin, double factor, int low, int high, int length)
{
    int logical = static_cast<int>(std::lround((pixel - origin) / factor));
    while (placed(logical, origin, factor) < low)
        ++logical;
    while (placed(logical, origin, factor) + length > high && placed(logical - 1, origin, factor) >= low)
        --logical;
    return logical;
}

} // namespace

QSize scaledClient(QSize layout, double factor)
{
    return {static_cast<int>(std::lround(layout.width() * factor)),
            static_cast<int>(std::lround(layout.height() * factor))};
}

ScreenFit fitWindow(const ScreenReport& screen, QSize layout, QPoint layoutPosition)
{
    const QRect& area = screen.workArea;
    const QPoint origin = screen.screen.topLeft();
    const double top = std::max(1.0, screen.systemFactor);
    std::vector<double> candidates{top};
    for (int sixteenths = static_cast<int>(std::ceil(top / factorStep)) - 1; sixteenths * factorStep >= 1.0; --sixteenths)
        candidates.push_back(sixteenths * factorStep);
    const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](double f) {
        return fits(framed(scaledClient(layout, f), screen.marginsAt(f)), area);
    });
    ScreenFit fit;
    if (chosen == candidates.end()) {
        fit.fullScreen = true;
        fit.frame = screen.screen;
        fit.position = origin;
        return fit;
    }
    fit.factor = *chosen;
    const QSize frame = framed(scaledClient(layout, fit.factor), screen.marginsAt(fit.factor));
    const int x = intoRange(placed(layoutPosition.x(), origin.x(), fit.factor), frame.width(), area.left(),
                            area.left() + area.width());
    const int y = intoRange(placed(layoutPosition.y(), origin.y(), fit.factor), frame.height(), area.top(),
                            area.top() + area.height());
    const int lx = toLogical(x, origin.x(), fit.factor, area.left(), area.left() + area.width(), frame.width());
    const int ly = toLogical(y, origin.y(), fit.factor, area.top(), area.top() + area.height(), frame.height());
    fit.position = origin + QPoint(lx, ly);
    fit.frame = QRect(QPoint(placed(lx, origin.x(), fit.factor), placed(ly, origin.y(), fit.factor)), frame);
    return fit;
}

} // namespace ui
