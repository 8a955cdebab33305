// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A sound that plays nothing: the benchmarks time the game, not the sound server.
#include "ui/Sound.h"

class SilentSound : public ui::Sound {
public:
    void MessageBeep(ui::Beep) override {}
};
