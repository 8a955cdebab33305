// SPDX-License-Identifier: LicenseRef-Zahlomat
// In the browser the screen is the page: all of it is the game's.
#include "ui/WorkArea.h"

#include <QScreen>
#include <qpa/qplatformscreen.h>

namespace ui {

QRect workAreaOn(QScreen* screen)
{
    const QPlatformScreen* native = screen->handle();
    return {native->geometry().topLeft() * native->devicePixelRatio(),
            native->geometry().size() * native->devicePixelRatio()};
}

} // namespace ui
