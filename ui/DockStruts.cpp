// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/DockStruts.h"

#include <algorithm>
#include <cstdint>

namespace ui {

Strut strutFrom(const std::vector<std::uint32_t>& values, QSize root)
{
    // A value beyond any screen is a broken property, not a band.
    const auto at = [&](std::size_t i) { return static_cast<int>(std::min<std::uint32_t>(values[i], 1U << 16)); };
    Strut s;
    if (values.size() < 4)
        return s;
    s.left = at(0), s.right = at(1), s.top = at(2), s.bottom = at(3);
    if (values.size() >= 12) {
        s.leftStartY = at(4), s.leftEndY = at(5), s.rightStartY = at(6), s.rightEndY = at(7);
        s.topStartX = at(8), s.topEndX = at(9), s.bottomStartX = at(10), s.bottomEndX = at(11);
    } else {
        s.leftEndY = s.rightEndY = root.height() - 1;
        s.topEndX = s.bottomEndX = root.width() - 1;
    }
    return s;
}

QRect freeArea(const QRect& monitor, QSize root, const std::vector<Strut>& struts)
{
    // The monitor's edges as half-open ranges [left, right) and [top, bottom).
    const int mLeft = monitor.left(), mTop = monitor.top();
    const int mRight = mLeft + monitor.width(), mBottom = mTop + monitor.height();
    int left = mLeft, top = mTop, right = mRight, bottom = mBottom;
    // Whether the stretch [first, last] of an edge runs along [low, high).
    const auto along = [](int first, int last, int low, int high) { return first < high && last >= low; };
    // A band ends inside the monitor, or it is not the monitor's: a band
    // that would cover all of it belongs to a dock on a neighbour.
    for (const Strut& s : struts) {
        if (s.left > mLeft && s.left < mRight && along(s.leftStartY, s.leftEndY, mTop, mBottom))
            left = std::max(left, s.left);
        if (const int edge = root.width() - s.right;
            s.right > 0 && edge < mRight && edge > mLeft && along(s.rightStartY, s.rightEndY, mTop, mBottom))
            right = std::min(right, edge);
        if (s.top > mTop && s.top < mBottom && along(s.topStartX, s.topEndX, mLeft, mRight))
            top = std::max(top, s.top);
        if (const int edge = root.height() - s.bottom;
            s.bottom > 0 && edge < mBottom && edge > mTop && along(s.bottomStartX, s.bottomEndX, mLeft, mRight))
            bottom = std::min(bottom, edge);
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace ui
