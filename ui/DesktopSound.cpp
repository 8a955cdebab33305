// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/DesktopSound.h"

#include <QLibrary>
#include <canberra.h>
#include <optional>

namespace ui {

namespace {

// libcanberra is loaded at the first beep, not with the program: it and the
// codecs it pulls in (vorbis, ogg, tdb, ltdl) cost the start a millisecond
// that the first frame does not need. Without the library the game is silent.
struct Canberra {
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_play) play;
};

const Canberra* canberra()
{
    static const std::optional<Canberra> loaded = []() -> std::optional<Canberra> {
        QLibrary library(QStringLiteral("canberra"), 0);
        if (!library.load())
            return std::nullopt;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        Canberra c{};
        if (!resolve(c.create, "ca_context_create") || !resolve(c.destroy, "ca_context_destroy")
            || !resolve(c.changeProps, "ca_context_change_props") || !resolve(c.play, "ca_context_play"))
            return std::nullopt;
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

DesktopSound::DesktopSound(const runtime::MonotonicClock& clock, SoundSource source)
    : clock_(clock)
    , source_(source)
{
}

DesktopSound::~DesktopSound()
{
    if (context_)
        canberra()->destroy(context_);
}

bool DesktopSound::open(std::chrono::nanoseconds now)
{
    if (context_)
        return true;
    // Opening the context counts as one more sound that may fail and wait.
    static const std::string context = "context";
    if (!backoff_.mayTry(context, now))
        return false;
    const Canberra* library = canberra();
    if (!library || library->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        backoff_.failed(context, now);
        return false;
    }
    library->changeProps(context_, CA_PROP_APPLICATION_NAME, source_.name, CA_PROP_APPLICATION_ID, source_.id,
                         CA_PROP_APPLICATION_ICON_NAME, source_.icon, nullptr);
    return true;
}

void DesktopSound::MessageBeep(Beep type)
{
    const auto now = clock_.now();
    const std::string event = type == Beep::MB_ICONERROR ? "dialog-error" : "dialog-information";
    if (!backoff_.mayTry(event, now) || !open(now))
        return;
    if (canberra()->play(context_, 0, CA_PROP_EVENT_ID, event.c_str(), nullptr) != CA_SUCCESS)
        backoff_.failed(event, now);
}

std::unique_ptr<Sound> systemSound(const runtime::MonotonicClock& clock, SoundSource source)
{
    return std::make_unique<DesktopSound>(clock, source);
}

} // namespace ui
