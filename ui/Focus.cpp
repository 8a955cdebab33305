// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Focus.h"

namespace ui {

bool canTakeFocus(const QWidget* control)
{
    // Asked relative to the window, so a control in a window not yet shown counts as visible
    // unless it or a parent below the window is hidden.
    return control->isEnabled() && control->isVisibleTo(control->window());
}

bool requestFocus(QWidget* control)
{
    if (!canTakeFocus(control))
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace ui
