// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The part of one screen that the taskbar and panels leave free, in the
// screen's own pixels. One file per system answers it.
#include <QRect>

class QScreen;

namespace ui {

QRect workAreaOn(QScreen* screen);

} // namespace ui
