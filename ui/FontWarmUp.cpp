// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace ui {

// fontconfig installs its configuration atomically: if Qt asks first, the
// slower of the two loads is dropped, never used half-built.
FontWarmUp::FontWarmUp()
    : thread_([] { FcInit(); })
{
}

FontWarmUp::~FontWarmUp()
{
    thread_.join();
}

} // namespace ui
