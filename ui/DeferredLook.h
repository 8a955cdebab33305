// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What a control needs only once it is on the screen (its font, a long text),
// kept aside at creation so that the first frame does not wait for it: the
// window puts all of it in place at once, right after its first frame and
// before any event that could show such a control.
#include <functional>

class QWidget;

namespace ui {

// Keeps `step` for the window of `control`, to run when the window finishes its look.
void deferLook(QWidget* control, std::function<void()> step);

// Runs every step kept for `window`, in the order they were kept, once.
void finishDeferredLook(QWidget* window);

} // namespace ui
