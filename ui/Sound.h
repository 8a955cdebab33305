// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The system's message beeps. The window plays them through this interface so
// that tests can record every beep instead of hearing it.
#include <chrono>
#include <map>
#include <string>

#include "runtime/MonotonicClock.h"

struct ca_context;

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

// The desktop's event sounds (freedesktop sound theme) through libcanberra:
// "dialog-information" for MB_OK, "dialog-error" for MB_ICONERROR. The
// context is opened at the first beep, not before the window shows.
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
