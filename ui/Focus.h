// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Focus requests: one for a control that is hidden or disabled, itself or
// through a parent, is ignored.
#include <QWidget>

namespace ui {

bool canTakeFocus(const QWidget* control);
bool requestFocus(QWidget* control);

} // namespace ui
