// SPDX-License-Identifier: LicenseRef-Zahlomat
// On X11 with one monitor, the window manager's _NET_WORKAREA is that
// monitor's free area, and Qt reports it. With several, it is one box over
// all of them, and Qt reports each monitor whole: the free area is then the
// window manager's own per-monitor one (_GTK_WORKAREAS_D<desktop>) where it
// publishes it, else the monitor less the docks' struts. On Wayland the
// compositor reports no panels, and the whole output counts.
#include "ui/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ui/DockStruts.h"
#include "ui/X11Properties.h"

namespace ui {

namespace {

// Of the window manager's per-monitor areas, the one that lies on the monitor.
std::optional<QRect> publishedArea(const x11::Display& x, const QRect& monitor)
{
    xcb_connection_t* c = x.connection;
    const auto desktop = x11::values(c, x.root, x11::atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::string name = "_GTK_WORKAREAS_D" + std::to_string(desktop.empty() ? 0 : desktop[0]);
    const auto areas = x11::values(c, x.root, x11::atom(c, name.c_str()), XCB_ATOM_CARDINAL);
    std::optional<QRect> best;
    int bestOverlap = 0;
    for (std::size_t i = 0; i + 3 < areas.size(); i += 4) {
        const QRect area(static_cast<int>(areas[i]), static_cast<int>(areas[i + 1]), static_cast<int>(areas[i + 2]),
                         static_cast<int>(areas[i + 3]));
        const QRect overlap = area.intersected(monitor);
        if (overlap.width() * overlap.height() > bestOverlap) {
            best = overlap;
            bestOverlap = overlap.width() * overlap.height();
        }
    }
    return best;
}

// The struts of the docks among the window manager's clients.
std::vector<Strut> dockStruts(const x11::Display& x, QSize root)
{
    xcb_connection_t* c = x.connection;
    const auto listed = x11::values(c, x.root, x11::atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const std::vector<xcb_window_t> clients(listed.begin(), listed.end());
    const auto types = x11::valuesOfEach(c, clients, x11::atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    const xcb_atom_t dock = x11::atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    std::vector<xcb_window_t> docks;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (std::find(types[i].begin(), types[i].end(), dock) != types[i].end())
            docks.push_back(clients[i]);
    }
    const auto partial = x11::valuesOfEach(c, docks, x11::atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL);
    const auto whole = x11::valuesOfEach(c, docks, x11::atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL);
    std::vector<Strut> struts;
    for (std::size_t i = 0; i < docks.size(); ++i)
        struts.push_back(strutFrom(partial[i].size() >= 12 ? partial[i] : whole[i], root));
    return struts;
}

} // namespace

QRect workAreaOn(QScreen* screen)
{
    const QPlatformScreen* native = screen->handle();
    const x11::Display x = x11::display();
    if (!x.connection || QGuiApplication::screens().size() < 2)
        return {native->availableGeometry().topLeft() * native->devicePixelRatio(),
                native->availableGeometry().size() * native->devicePixelRatio()};
    // On X11 Qt's platform coordinates are the X screen's own pixels.
    const QRect monitor = native->geometry();
    if (const auto published = publishedArea(x, monitor))
        return *published;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x.connection)).data;
    const QSize rootSize(root->width_in_pixels, root->height_in_pixels);
    return freeArea(monitor, rootSize, dockStruts(x, rootSize));
}

} // namespace ui
