// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/SystemBeep.h"

#include <windows.h>

namespace ui {

namespace {

// Beeps go through a function pointer that is not null after construction: the constructor puts
// windowsBeep in for nullptr, so MessageBeep calls it unchecked.
int windowsBeep(unsigned type)
{
    return ::MessageBeep(type);
}

} // namespace

SystemBeep::SystemBeep(BeepFunction beep)
    : beep_(beep ? beep : windowsBeep)
{
}

void SystemBeep::MessageBeep(Beep type)
{
    beep_(static_cast<unsigned>(type));
}

std::unique_ptr<Sound> systemSound(const runtime::MonotonicClock&, SoundSource)
{
    return std::make_unique<SystemBeep>();
}

} // namespace ui
