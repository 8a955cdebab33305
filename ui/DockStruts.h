// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the docks of an X11 desktop (taskbars, panels) leave free of one
// monitor: each dock reserves a band along an edge of the whole X screen
// (_NET_WM_STRUT_PARTIAL), over a stretch of that edge, and the band takes
// its room from every monitor it reaches.
//
//   const QRect free = ui::freeArea({1366, 0, 1920, 1080}, {3286, 1080}, struts);
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace ui {

// One dock's bands, as _NET_WM_STRUT_PARTIAL gives them: the width of each
// band from the X screen's edge, and the first and last pixel along that
// edge that it covers.
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};

// A strut from the property's twelve values, or from _NET_WM_STRUT's four,
// whose bands run along the whole edge of an X screen of that size.
Strut strutFrom(const std::vector<std::uint32_t>& values, QSize root);

// The monitor less every band that reaches into it.
QRect freeArea(const QRect& monitor, QSize root, const std::vector<Strut>& struts);

} // namespace ui
