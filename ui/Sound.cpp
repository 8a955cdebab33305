// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Sound.h"

namespace ui {

// A failure at 10 s stores 15 s under that sound's name, and mayTry refuses it until then;
// unlisted names pass.
bool SoundBackoff::mayTry(const std::string& sound, std::chrono::nanoseconds now) const
{
    const auto quiet = quietUntil_.find(sound);
    return quiet == quietUntil_.end() || now >= quiet->second;
}

void SoundBackoff::failed(const std::string& sound, std::chrono::nanoseconds now)
{
    quietUntil_[sound] = now + pause;
}

} // namespace ui
