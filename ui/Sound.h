// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The system's message beeps. The window plays them through this interface so
// that tests can record every beep instead of hearing it.
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "runtime/MonotonicClock.h"

namespace ui {

enum class Beep : unsigned { MB_OK = 0, MB_ICONERROR = 16 };

class Sound {
public:
    virtual ~Sound() = default;
    virtual void MessageBeep(Beep type) = 0;
};

// A sound that failed is not tried again for five seconds: a machine without
// sound complains once in a while, not at every beep, and one missing theme
// sound mutes only itself.
class SoundBackoff {
public:
    static constexpr std::chrono::seconds pause{5};
    bool mayTry(const std::string& sound, std::chrono::nanoseconds now) const;
    void failed(const std::string& sound, std::chrono::nanoseconds now);

private:
    std::map<std::string, std::chrono::nanoseconds> quietUntil_;
};

// Who plays the sounds, for the mixer's list of streams.
struct SoundSource {
    const char* name;  // "Zahlomat"
    const char* id;    // "zahlomat"
    const char* icon;  // "zahlomat"
};

// The system's beeps for this platform: the desktop's event sounds on Linux
// (ui/DesktopSound.h), the message beeps on Windows (ui/SystemBeep.h).
std::unique_ptr<Sound> systemSound(const runtime::MonotonicClock& clock, SoundSource source);

} // namespace ui
