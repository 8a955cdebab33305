// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/BrowserSound.h"

#include <emscripten/val.h>

namespace ui {

void BrowserSound::MessageBeep(Beep type)
{
    // The page's beep(name) plays the sound of that name from its start and
    // swallows the browser's refusal before the first key.
    const emscripten::val page = emscripten::val::global("zahlomatPage");
    if (page.isUndefined())
        return;
    page.call<void>("beep", std::string(type == Beep::MB_OK ? "dialog-information" : "dialog-error"));
}

std::unique_ptr<Sound> systemSound(const runtime::MonotonicClock&, SoundSource)
{
    return std::make_unique<BrowserSound>();
}

} // namespace ui
