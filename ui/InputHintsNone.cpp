// SPDX-License-Identifier: LicenseRef-Zahlomat
// The desktops' input methods read the hints from Qt.
#include "ui/InputHints.h"

namespace ui {

void followInputHints(QGuiApplication&) {}

} // namespace ui
