// SPDX-License-Identifier: LicenseRef-Zahlomat
// On X11 the window manager says what frame it will give a window before the
// window is mapped: a client asks with _NET_REQUEST_FRAME_EXTENTS on a window
// of its own and reads _NET_FRAME_EXTENTS back. The frame is the same on
// every monitor, so it is asked once. Without a window manager there is no
// frame. On Wayland no frame is known before the window shows (the
// compositor or Qt draws it), and none is counted.
#include "ui/FrameMargins.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <optional>

#include "ui/X11Properties.h"

namespace ui {

namespace {

// Whether a window manager runs, and whether it supports the request.
bool managerRuns(const x11::Display& x)
{
    return x.connection
        && !x11::values(x.connection, x.root, x11::atom(x.connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
                .empty();
}

bool managerSupports(const x11::Display& x, xcb_atom_t request)
{
    const auto supported = x11::values(x.connection, x.root, x11::atom(x.connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

FrameMargins askWindowManager(const x11::Display& x, QSize window)
{
    if (!managerRuns(x))
        return {};
    xcb_connection_t* c = x.connection;
    const xcb_atom_t request = x11::atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!managerSupports(x, request))
        return {};
    const xcb_atom_t extents = x11::atom(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, x.root, 0, 0, static_cast<std::uint16_t>(window.width()),
                      static_cast<std::uint16_t>(window.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(c, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The manager answers at once; a busy one gets a quarter of a second.
    FrameMargins margins;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    for (;;) {
        const auto values = x11::values(c, probe, extents, XCB_ATOM_CARDINAL);
        if (values.size() == 4) {
            margins = {static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                       static_cast<int>(values[3])};
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            break;
        QThread::usleep(500);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return margins;
}

} // namespace

std::function<FrameMargins(double)> frameMarginsOn(QScreen*, QSize window)
{
    static std::optional<FrameMargins> asked;
    if (!asked)
        asked = askWindowManager(x11::display(), window);
    return [margins = *asked](double) { return margins; };
}

bool keepsSizeIncrements()
{
    return managerRuns(x11::display());
}

} // namespace ui
