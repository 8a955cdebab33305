// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The program's end when its last window closes. On the desktop the event
// loop then returns from exec() and main() returns; in the browser exec()
// never returns, and the page is told to show its end screen; the page may
// end a running game itself (endTheGame on the module) to start another.
class QGuiApplication;

namespace ui {

void endAfterTheLastWindow(QGuiApplication& application);

} // namespace ui
