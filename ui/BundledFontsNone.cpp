// SPDX-License-Identifier: LicenseRef-Zahlomat
// Linux and Windows draw in the fonts installed on the system.
#include "ui/BundledFonts.h"

namespace ui {

void loadBundledFonts() {}

QString arabicLettersFace()
{
    return QStringLiteral("DejaVu Sans");
}

} // namespace ui
