// SPDX-License-Identifier: LicenseRef-Zahlomat
// Windows lists its fonts in the system's GDI font table, and the browser
// has only the faces the program brings: there is no configuration to read
// ahead, and no thread is started.
#include "ui/FontWarmUp.h"

namespace ui {

FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

} // namespace ui
