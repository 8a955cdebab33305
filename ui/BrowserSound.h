// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The beeps in the browser: the page's two sounds (the desktop's
// "dialog-information" and "dialog-error", as WAV), played by the page's
// audio elements. A browser plays sound only once the page has had a key or
// a tap; before that a beep is skipped.
#include "ui/Sound.h"

namespace ui {

class BrowserSound : public Sound {
public:
    void MessageBeep(Beep type) override;
};

} // namespace ui
