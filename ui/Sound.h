#pragma once
struct ca_context;

// The system's message beeps. The window plays them through this interface so
// that tests can record every beep instead of hearing it.

namespace ui {

enum class Beep : unsigned { MB_OK = 0, MB_ICONERROR = 16 };

class Sound {
public:
    virtual ~Sound() = default;
    virtual void MessageBeep(Beep type) = 0;
};

// The desktop's event sounds (freedesktop sound theme) through libcanberra:
// "dialog-information" for MB_OK, "dialog-error" for MB_ICONERROR. Without a
// sound device or theme it falls silent after the first failed attempt.
class DesktopSound : public Sound {
public:
    DesktopSound();
    ~DesktopSound() override;
    DesktopSound(const DesktopSound&) = delete;
    DesktopSound& operator=(const DesktopSound&) = delete;

    void MessageBeep(Beep type) override;

private:
    ::ca_context* context_ = nullptr;
};

} // namespace ui
