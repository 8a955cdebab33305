// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The desktop's event sounds (freedesktop sound theme) through libcanberra:
// "dialog-information" for MB_OK, "dialog-error" for MB_ICONERROR. The
// context is opened at the first beep, not before the window shows.
#include "ui/Sound.h"

struct ca_context;

namespace ui {

class DesktopSound : public Sound {
public:
    DesktopSound(const runtime::MonotonicClock& clock, SoundSource source);
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void MessageBeep(Beep type) override;

private:
    bool open(std::chrono::nanoseconds now);

    const runtime::MonotonicClock& clock_;
    SoundSource source_;
    SoundBackoff backoff_;
    ::ca_context* context_ = nullptr;
};

} // namespace ui
