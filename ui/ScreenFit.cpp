// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

QSize framed(QSize client, const FrameMargins& m)
{
    return {client.width() + m.left + m.right, client.height() + m.top + m.bottom};
}

bool fits(QSize size, const QRect& area)
{
    return size.width() <= area.width() && size.height() <= area.height();
}

// The layout's area at a factor, rounded as Qt rounds a size.
QSize scaledClient(QSize layout, double factor)
{
    return {static_cast<int>(std::lround(layout.width() * factor)),
            static_cast<int>(std::lround(layout.height() * factor))};
}

// A framed window's client at a factor: the scaled layout, cut down to whole
// increments where the window manager keeps to them.
QSize windowClient(QSize layout, double factor, bool inIncrements)
{
    const QSize client = scaledClient(layout, factor);
    const int increment = inIncrements ? std::max(1, static_cast<int>(std::lround(factor))) : 1;
    return {client.width() / increment * increment, client.height() / increment * increment};
}

// The system's factor (1.0 where it is lower) and the sixteenths below it
// down to the smallest, largest first.
std::vector<double> candidateFactors(double systemFactor)
{
    const double top = std::max(1.0, systemFactor);
    std::vector<double> factors{top};
    for (int sixteenths = static_cast<int>(std::ceil(top / factorStep)) - 1; sixteenths * factorStep >= smallestFactor;
         --sixteenths)
        factors.push_back(sixteenths * factorStep);
    return factors;
}

// The first factor that passes, else the smallest.
template <class Passes>
double firstFactor(double systemFactor, Passes passes)
{
    const std::vector<double> factors = candidateFactors(systemFactor);
    const auto chosen = std::find_if(factors.begin(), factors.end(), passes);
    return chosen == factors.end() ? smallestFactor : *chosen;
}

// The window system's logical coordinates are its pixels over its own
// factor, which runs from 1.0 up; below it the layout scales itself in a
// window at 1.0.
double systemFactorOf(double factor)
{
    return std::max(1.0, factor);
}

// The smallest move that brings [start, start + length) inside [low, high),
// or to low where it is longer.
int intoRange(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

// Where the window system puts a logical coordinate: times the factor, rounded.
int placed(int logical, int origin, double factor)
{
    return origin + static_cast<int>(std::lround(logical * factor));
}

// A frame's left or top edge in screen pixels as a logical coordinate
// relative to the screen's origin: the window system places it at that
// coordinate times the factor, rounded. Where the frame touches the work
// area's edge, the rounding goes inside.
int toLogical(int pixel, int origin, double factor, int low, int high, int length)
{
    int logical = static_cast<int>(std::lround((pixel - origin) / factor));
    while (placed(logical, origin, factor) < low)
        ++logical;
    while (placed(logical, origin, factor) + length > high && placed(logical - 1, origin, factor) >= low)
        --logical;
    return logical;
}

ScreenFit framedWindow(const ScreenReport& screen, QSize layout, QPoint layoutPosition)
{
    const QRect& area = screen.workArea;
    const QPoint origin = screen.screen.topLeft();
    const auto frameAt = [&](double f) {
        return framed(windowClient(layout, f, screen.sizeInIncrements), screen.marginsAt(f));
    };
    ScreenFit fit;
    fit.factor = firstFactor(screen.systemFactor, [&](double f) { return fits(frameAt(f), area); });
    const QSize frame = frameAt(fit.factor);
    const int x = intoRange(placed(layoutPosition.x(), origin.x(), fit.factor), frame.width(), area.left(),
                            area.left() + area.width());
    const int y = intoRange(placed(layoutPosition.y(), origin.y(), fit.factor), frame.height(), area.top(),
                            area.top() + area.height());
    const double system = systemFactorOf(fit.factor);
    const int lx = toLogical(x, origin.x(), system, area.left(), area.left() + area.width(), frame.width());
    const int ly = toLogical(y, origin.y(), system, area.top(), area.top() + area.height(), frame.height());
    fit.position = origin + QPoint(lx, ly);
    fit.frame = QRect(QPoint(placed(lx, origin.x(), system), placed(ly, origin.y(), system)), frame);
    return fit;
}

ScreenFit fullScreen(const ScreenReport& screen, QSize layout)
{
    ScreenFit fit;
    fit.factor = firstFactor(screen.systemFactor,
                             [&](double f) { return fits(scaledClient(layout, f), screen.screen); });
    fit.fullScreen = true;
    fit.frame = screen.screen;
    fit.position = screen.screen.topLeft();
    return fit;
}

ScreenFit centred(const ScreenReport& screen, QSize layout)
{
    ScreenFit fit = fullScreen(screen, layout);
    fit.fullScreen = false;
    const QSize size = scaledClient(layout, fit.factor);
    const QRect& whole = screen.screen;
    const double system = systemFactorOf(fit.factor);
    const auto middle = [system](int origin, int room, int length) {
        const int offset = std::max(0, (room - length) / 2);
        return origin + static_cast<int>(std::lround(offset / system));
    };
    fit.position = {middle(whole.x(), whole.width(), size.width()), middle(whole.y(), whole.height(), size.height())};
    fit.frame = QRect(QPoint(placed(fit.position.x() - whole.x(), whole.x(), system),
                             placed(fit.position.y() - whole.y(), whole.y(), system)),
                      size);
    return fit;
}

} // namespace

ScreenFit fitWindow(const ScreenReport& screen, QSize layout, QPoint layoutPosition, Mode mode)
{
    if (mode == Mode::fullScreen)
        return fullScreen(screen, layout);
    if (mode == Mode::page)
        return centred(screen, layout);
    const ScreenFit window = framedWindow(screen, layout, layoutPosition);
    if (mode == Mode::start && window.factor < 1.0)
        return fullScreen(screen, layout);
    return window;
}

} // namespace ui
