// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Which key presses count as Enter for the controls that act on it.
class QKeyEvent;

namespace ui {

// Return or the keypad's Enter, which counts like it.
bool isEnterKey(const QKeyEvent* event);
// Enter without Shift, Ctrl or Alt.
bool isPlainEnter(const QKeyEvent* event);

} // namespace ui
