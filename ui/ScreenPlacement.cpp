// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>

#include "ui/FrameMargins.h"
#include "ui/LayoutScale.h"
#include "ui/WorkArea.h"

namespace ui {

namespace {

// What the screen reported and what the rule chose, for a look from outside:
// QT_LOGGING_RULES=zahlomat.screen.debug=true
Q_LOGGING_CATEGORY(screenLog, "zahlomat.screen", QtWarningMsg)

// Qt's scale on a screen is the platform's own device pixel ratio (Wayland's
// buffer scale) times the global factor (QT_SCALE_FACTOR) times the screen's
// factor; a screen factor set here replaces the one from the screen's dpi.
// Qt heeds set screen factors only once one of them was other than 1, so a
// factor of 1 is set after another one. Returns whether the scale changed.
bool setScale(QScreen* screen, double factor)
{
    if (screen->devicePixelRatio() == factor)
        return false;
    const double global = QHighDpiScaling::scaleAndOrigin(static_cast<const QScreen*>(nullptr)).factor;
    const double screenFactor = factor / (global * screen->handle()->devicePixelRatio());
    if (screenFactor == 1.0)
        QHighDpiScaling::setScreenFactor(screen, 2.0);
    QHighDpiScaling::setScreenFactor(screen, screenFactor);
    return true;
}

// Qt scales from 1.0 up; below it the layout scales itself, with Qt at 1.0.
double qtFactor(double factor)
{
    return std::max(1.0, factor);
}

// A rectangle of the platform's coordinates in device pixels.
QRect inDevicePixels(const QRect& platform, double ratio)
{
    return {(platform.topLeft() * ratio), (platform.size() * ratio)};
}

// The window drawn anew at its screen's new scale, as Qt draws a window
// that moved to a screen of another scale.
void redrawScaled(QWidget& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle());
#else
    QMetaObject::invokeMethod(window.windowHandle(), "handleScreenChange");
#endif
}

} // namespace

void ScreenPlacement::logChoice(const ScreenReport& report, const ScreenFit& fit)
{
    const FrameMargins m = report.marginsAt(fit.factor);
    qCDebug(screenLog) << "screen" << report.screen << "work area" << report.workArea << "system factor"
                       << report.systemFactor << "frame" << m.left << m.top << m.right << m.bottom << "factor"
                       << fit.factor << (fit.fullScreen ? "full screen" : "window") << fit.frame;
}

ScreenPlacement::ScreenPlacement(QSize layout, QPoint layoutPosition)
    : layout_(layout)
    , layoutPosition_(layoutPosition)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        systemFactors_.insert(screen, screen->devicePixelRatio());
    for (QScreen* screen : screens) {
        const ScreenReport report = reportOn(screen);
        const ScreenFit fit = fitWindow(report, layout_, layoutPosition_, startMode(screen == primary));
        logChoice(report, fit);
        setScale(screen, qtFactor(fit.factor));
        if (screen == primary)
            start_ = fit;
    }
    setLayoutScale(start_.factor);
}

ScreenReport ScreenPlacement::reportOn(QScreen* screen) const
{
    const QPlatformScreen* native = screen->handle();
    return {inDevicePixels(native->geometry(), native->devicePixelRatio()), workAreaOn(screen),
            systemFactors_.value(screen, screen->devicePixelRatio()), frameMarginsOn(screen, layout_),
            keepsSizeIncrements()};
}

// The window at the factor the rule chose for its screen.
void ScreenPlacement::scale(QWidget& window, double factor) const
{
    if (setScale(window.screen(), qtFactor(factor)))
        redrawScaled(window);
    if (layoutScale() != std::min(1.0, factor))
        rescaleLayout(window, factor);
}

// The client's size in the platform's coordinates at the window's scale.
QSize ScreenPlacement::nativeClientSize(const QWidget& window) const
{
    return QHighDpi::toNativePixels(scaled(QRect(QPoint(0, 0), layout_), layoutScale()).size(), window.screen());
}

} // namespace ui
