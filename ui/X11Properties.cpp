// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/X11Properties.h"

#include <QGuiApplication>

#include <cstring>

namespace ui::x11 {

namespace {

// A property is read in two steps: ask sends the request, and valuesOf waits for that cookie's
// reply and copies the numbers out. valuesOfEach sends all its requests before the first wait, so
// many windows do not cost a wait each.
std::vector<std::uint32_t> valuesOf(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    // A window that is gone gives no reply and a property that is not set has format 0; both
    // become an empty list.
    if (!reply || reply->format != 32)
        return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 48 bytes give 12 values.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_get_property_cookie_t ask(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The limit counts 32-bit units, so a longer property is cut after 1024 values.
    return xcb_get_property(c, 0, window, property, type, 0, 1024);
}

} // namespace

Display display()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return {};
    xcb_connection_t* c = x11->connection();
    return {c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 has the server create a name it does not know, so XCB_ATOM_NONE means the request
    // failed.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    return valuesOf(c, ask(c, window, property, type));
}

std::vector<std::vector<std::uint32_t>> valuesOfEach(xcb_connection_t* c, const std::vector<xcb_window_t>& windows,
                                                     xcb_atom_t property, xcb_atom_t type)
{
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t window : windows)
        cookies.push_back(ask(c, window, property, type));
    std::vector<std::vector<std::uint32_t>> all;
    all.reserve(windows.size());
    // Replies are taken in the order of the windows, empty ones included, so all[i] belongs to
    // windows[i].
    for (const auto& cookie : cookies)
        all.push_back(valuesOf(c, cookie));
    return all;
}

} // namespace ui::x11
