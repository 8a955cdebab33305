// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Reading the window manager's properties off X windows, for the files that
// ask the X11 desktop about frames and work areas.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ui::x11 {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

// The program's connection and the root window of its X screen, or a null
// connection where Qt does not run on X11.
struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};
Display display();

xcb_atom_t atom(xcb_connection_t* c, const char* name);

// The 32-bit values of a window's property, empty where it has none.
std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

// The same, for many windows with one round trip.
std::vector<std::vector<std::uint32_t>> valuesOfEach(xcb_connection_t* c, const std::vector<xcb_window_t>& windows,
                                                     xcb_atom_t property, xcb_atom_t type);

} // namespace ui::x11
