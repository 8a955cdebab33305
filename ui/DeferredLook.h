// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What a control needs only once it is on the screen (its font, a long text),
// kept aside at creation so that the first frame does not wait for it. The
// window puts it in place right after its first frame; before that, any
// event puts in place what its handler could show at once, and a control
// gets what it needs only when shown as it is first shown.
#include <functional>

class QWidget;

namespace ui {

enum class Needed {
    byAnyEvent, // before any handler runs: a handler may show the control
    whenShown,  // when the control is first shown, before its first paint
};

// Keeps `step` for the window of `control`, to run when it is `needed`.
void deferLook(QWidget* control, std::function<void()> step, Needed needed = Needed::byAnyEvent);

// Runs, once and in the order they were kept, the steps kept for `window`
// that are needed by any event, or with `Needed::whenShown` all of them.
void finishDeferredLook(QWidget* window, Needed upTo = Needed::byAnyEvent);

} // namespace ui
