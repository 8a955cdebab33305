// SPDX-License-Identifier: LicenseRef-Zahlomat
// On X11 the window manager says what frame it will give a window before the
// window is mapped: a client asks with _NET_REQUEST_FRAME_EXTENTS on a window
// of its own and reads _NET_FRAME_EXTENTS back. Without a window manager
// there is no frame. On Wayland no frame is known before the window shows
// (the compositor or Qt draws it), and none is counted.
#include "ui/FrameMargins.h"

#include <QGuiApplication>
#include <QThread>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ui {

namespace {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property, empty where it has none.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Whether a window manager runs that supports the request.
bool managerAnswers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const auto check = cardinals(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty())
        return false;
    const auto supported = cardinals(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

FrameMargins askWindowManager(xcb_connection_t* c, xcb_window_t root, QSize window)
{
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!managerAnswers(c, root, request))
        return {};
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, static_cast<std::uint16_t>(window.width()),
                      static_cast<std::uint16_t>(window.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = probe;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The manager answers at once; a busy one gets a quarter of a second.
    FrameMargins margins;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    for (;;) {
        const auto values = cardinals(c, probe, extents, XCB_ATOM_CARDINAL);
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
    FrameMargins margins;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection()) {
        xcb_connection_t* c = x11->connection();
        margins = askWindowManager(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, window);
    }
    return [margins](double) { return margins; };
}

} // namespace ui
