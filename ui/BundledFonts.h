// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The faces the layout is drawn in where the platform has none of its own:
// the browser knows only Qt's built-in DejaVu, so the page brings Liberation
// Serif and Sans (metric-compatible with Times New Roman and Arial, as on
// Linux) in /fonts, and for Arabic and Persian DejaVu Sans's Arabic letters.
// The desktops have their fonts installed.
#include <QString>

namespace ui {

// Adds them to Qt's font database; call once the application object exists.
void loadBundledFonts();

// The family that draws Arabic letters where the layout's faces have none.
QString arabicLettersFace();

} // namespace ui
