// SPDX-License-Identifier: LicenseRef-Zahlomat
// On the desktop the last window's closing ends exec(), as Qt always does.
#include "ui/ProgramEnd.h"

namespace ui {

void endAfterTheLastWindow(QGuiApplication&) {}

} // namespace ui
