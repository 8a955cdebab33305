// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <qpa/qplatformscreen.h>
#include <private/qhighdpiscaling_p.h>

#include "ui/FrameMargins.h"

namespace ui {

namespace {

// What the screen reported and what the rule chose, for a look from outside:
// QT_LOGGING_RULES=zahlomat.screen.debug=true
Q_LOGGING_CATEGORY(screenLog, "zahlomat.screen", QtWarningMsg)

// Qt's scale on a screen is the platform's own device pixel ratio (Wayland's
// buffer scale) times the global factor (QT_SCALE_FACTOR) times the screen's
// factor; a screen factor set here replaces the one from the screen's dpi.
// Qt heeds set screen factors only once one of them was other than 1, so a
// factor of 1 is set after another one.
void setScale(QScreen* screen, double factor)
{
    const double global = QHighDpiScaling::scaleAndOrigin(static_cast<const QScreen*>(nullptr)).factor;
    const double screenFactor = factor / (global * screen->handle()->devicePixelRatio());
    if (screenFactor == 1.0)
        QHighDpiScaling::setScreenFactor(screen, 2.0);
    QHighDpiScaling::setScreenFactor(screen, screenFactor);
}

// A rectangle of the platform's coordinates in device pixels.
QRect inDevicePixels(const QRect& platform, double ratio)
{
    return {(platform.topLeft() * ratio), (platform.size() * ratio)};
}

} // namespace

ScreenFit fitToScreen(QSize layout, QPoint layoutPosition)
{
    for (QScreen* other : QGuiApplication::screens()) {
        if (other->devicePixelRatio() < 1.0)
            setScale(other, 1.0);
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QPlatformScreen* native = screen->handle();
    const double ratio = native->devicePixelRatio();
    const ScreenReport report{inDevicePixels(native->geometry(), ratio),
                              inDevicePixels(native->availableGeometry(), ratio), screen->devicePixelRatio(),
                              frameMarginsOn(screen, layout)};
    const ScreenFit fit = fitWindow(report, layout, layoutPosition);
    const FrameMargins m = report.marginsAt(fit.factor);
    qCDebug(screenLog) << "screen" << report.screen << "work area" << report.workArea << "system factor"
                       << report.systemFactor << "frame" << m.left << m.top << m.right << m.bottom << "factor"
                       << fit.factor << (fit.fullScreen ? "full screen" : "window") << fit.frame;
    if (fit.factor != report.systemFactor)
        setScale(screen, fit.factor);
    return fit;
}

void showFitted(QWidget& window, const ScreenFit& fit)
{
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    QObject::connect(fullScreenKey, &QShortcut::activated, &window, [&window] {
        if (window.isFullScreen())
            window.showNormal();
        else
            window.showFullScreen();
    });
    if (fit.fullScreen) {
        window.showFullScreen();
        return;
    }
    window.move(fit.position);
    window.show();
}

} // namespace ui
