// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Sound.h"

#include <canberra.h>

namespace ui {

bool SoundBackoff::mayTry(const std::string& sound, std::chrono::nanoseconds now) const
{
    const auto quiet = quietUntil_.find(sound);
    return quiet == quietUntil_.end() || now >= quiet->second;
}

void SoundBackoff::failed(const std::string& sound, std::chrono::nanoseconds now)
{
    quietUntil_[sound] = now + pause;
}

DesktopSound::DesktopSound(const runtime::MonotonicClock& clock, SoundSource source)
    : clock_(clock)
    , source_(source)
{
}

DesktopSound::~DesktopSound()
{
    if (context_)
        ca_context_destroy(context_);
}

bool DesktopSound::open(std::chrono::nanoseconds now)
{
    if (context_)
        return true;
    // Opening the context counts as one more sound that may fail and wait.
    static const std::string context = "context";
    if (!backoff_.mayTry(context, now))
        return false;
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        backoff_.failed(context, now);
        return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, source_.name, CA_PROP_APPLICATION_ID, source_.id,
                            CA_PROP_APPLICATION_ICON_NAME, source_.icon, nullptr);
    return true;
}

void DesktopSound::MessageBeep(Beep type)
{
    const auto now = clock_.now();
    const std::string event = type == Beep::MB_ICONERROR ? "dialog-error" : "dialog-information";
    if (!backoff_.mayTry(event, now) || !open(now))
        return;
    if (ca_context_play(context_, 0, CA_PROP_EVENT_ID, event.c_str(), nullptr) != CA_SUCCESS)
        backoff_.failed(event, now);
}

} // namespace ui
