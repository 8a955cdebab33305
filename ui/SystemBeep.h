// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The Windows message beeps: MessageBeep with MB_OK (0) or MB_ICONERROR (16),
// which Windows plays as the sound scheme's default beep and critical stop.
// A test passes its own function in place of the system's.
#include "ui/Sound.h"

namespace ui {

class SystemBeep : public Sound {
public:
    using BeepFunction = int (*)(unsigned type);
    explicit SystemBeep(BeepFunction beep = nullptr);

    void MessageBeep(Beep type) override;

private:
    BeepFunction beep_;
};

} // namespace ui
