// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Reads the font configuration on a worker thread while the application
// object connects to the display, so that the first text the window lays
// out finds fontconfig ready. Create it before the application object.
#include <thread>

namespace ui {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace ui
