#include "ui/Sound.h"

#include <canberra.h>

namespace ui {

DesktopSound::DesktopSound()
{
    if (ca_context_create(&context_) != CA_SUCCESS)
        context_ = nullptr;
}

DesktopSound::~DesktopSound()
{
    if (context_)
        ca_context_destroy(context_);
}

void DesktopSound::MessageBeep(Beep type)
{
    if (!context_)
        return;
    const char* event = type == Beep::MB_ICONERROR ? "dialog-error" : "dialog-information";
    if (ca_context_play(context_, 0, CA_PROP_EVENT_ID, event, nullptr) != CA_SUCCESS) {
        // No device or no theme: every further attempt would fail the same way
        // and make the sound backend print its complaint again.
        ca_context_destroy(context_);
        context_ = nullptr;
    }
}

} // namespace ui
