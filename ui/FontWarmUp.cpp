// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/FontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace ui {

// fontconfig installs its configuration atomically: if Qt asks first, the
// slower of the two loads is dropped, never used half-built.
FontWarmUp::FontWarmUp()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it needs it.
    }
}

FontWarmUp::~FontWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace ui
