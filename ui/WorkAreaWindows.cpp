// SPDX-License-Identifier: LicenseRef-Zahlomat
// On Windows every monitor reports its own work area (MONITORINFO.rcWork),
// in its own pixels, and Qt's platform screen reads it.
#include "ui/WorkArea.h"

#include <QScreen>
#include <qpa/qplatformscreen.h>

namespace ui {

QRect workAreaOn(QScreen* screen)
{
    return screen->handle()->availableGeometry();
}

} // namespace ui
