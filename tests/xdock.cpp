// SPDX-License-Identifier: LicenseRef-Zahlomat
// A panel for the tests: a dock window along the bottom of the screen that
// reserves its height with _NET_WM_STRUT_PARTIAL, as a desktop's taskbar
// does, so that the window manager's work area leaves it out. On a screen of
// several monitors it lies along the bottom of one of them, WIDTH pixels
// from X on, ending at BOTTOM; its strut then reaches from the X screen's
// bottom edge. It stays until it is ended.
//   xdock HEIGHT [X WIDTH BOTTOM]
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 5)
        return 2;
    const int height = std::atoi(argv[1]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int left = argc == 5 ? std::atoi(argv[2]) : 0;
    const int width = argc == 5 ? std::atoi(argv[3]) : screen->width_in_pixels;
    const int top = (argc == 5 ? std::atoi(argv[4]) : screen->height_in_pixels) - height;
    const auto reserved = static_cast<std::uint32_t>(screen->height_in_pixels - top);
    const xcb_window_t dock = xcb_generate_id(c);
    const std::uint32_t values[] = {0x202020};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, dock, screen->root, static_cast<std::int16_t>(left),
                      static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL, values);
    const xcb_atom_t dockType = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                        &dockType);
    // left, right, top, bottom, then the start and end of each along its edge
    const std::uint32_t strut[12] = {0,
                                     0,
                                     0,
                                     reserved,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     static_cast<std::uint32_t>(left),
                                     static_cast<std::uint32_t>(left + width - 1)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    if (argc == 2)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    // Placed where it asks to be, not where the window manager would put it.
    std::uint32_t hints[18] = {};
    hints[0] = 1 | 2; // USPosition, USSize
    hints[1] = static_cast<std::uint32_t>(left);
    hints[2] = static_cast<std::uint32_t>(top);
    hints[3] = static_cast<std::uint32_t>(width);
    hints[4] = static_cast<std::uint32_t>(height);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, dock, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                        hints);
    xcb_map_window(c, dock);
    xcb_flush(c);
    for (;;)
        pause();
}
