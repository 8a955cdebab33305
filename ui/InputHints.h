// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The on-screen keyboard a field asks for. In the browser, Qt types through a
// hidden input element of the page, which knows nothing of the focused
// field's input-method hints; its inputmode follows them here, so that a
// tablet shows digits for a number field. The desktops' input methods take
// the hints from Qt themselves.
class QGuiApplication;

namespace ui {

// Follows the focus from now on; call once the application object exists.
void followInputHints(QGuiApplication& application);

} // namespace ui
