// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window on a desktop: framed where it fits, else full screen; F11
// switches between the two, and a window moved to another screen takes the
// factor of a framed window there.
#include "ui/ScreenPlacement.h"

#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <private/qhighdpiscaling_p.h>

#include "ui/FrameMargins.h"

namespace ui {

Mode ScreenPlacement::startMode(bool primary)
{
    return primary ? Mode::start : Mode::window;
}

void ScreenPlacement::show(QWidget& window)
{
    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    QObject::connect(fullScreenKey, &QShortcut::activated, &window, [this, &window] { switchFullScreen(window); });
    if (start_.fullScreen) {
        window.showFullScreen();
    } else {
        window.move(start_.position);
        window.show();
    }
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, &window, [this, &window] {
        if (!window.isFullScreen())
            followScreen(window);
    });
}

// Into full screen at the factor the rule gives it there, out of it into a
// framed window inside the work area at the factor of a framed window.
void ScreenPlacement::switchFullScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    const ScreenReport report = reportOn(screen);
    const bool leaving = window.isFullScreen();
    const ScreenFit fit = fitWindow(report, layout_, layoutPosition_, leaving ? Mode::window : Mode::fullScreen);
    logChoice(report, fit);
    if (!leaving) {
        scale(window, fit.factor);
        window.showFullScreen();
        return;
    }
    // Out of full screen first: a window still full screen keeps its size.
    window.showNormal();
    scale(window, fit.factor);
    // The client's place and size set on the native window, in the
    // platform's coordinates: Qt's own geometry may be unchanged in the
    // layout's.
    const FrameMargins m = report.marginsAt(fit.factor);
    const QPoint client = fit.frame.topLeft() + QPoint(m.left, m.top);
    window.windowHandle()->handle()->setGeometry(
        QRect(client / screen->handle()->devicePixelRatio(), nativeClientSize(window)));
}

// A window moved onto another screen takes the factor of a framed window
// there, keeping its top left where it was moved to.
void ScreenPlacement::followScreen(QWidget& window)
{
    const ScreenFit fit = fitWindow(reportOn(window.screen()), layout_, layoutPosition_, Mode::window);
    scale(window, fit.factor);
    QPlatformWindow* native = window.windowHandle()->handle();
    const QSize size = nativeClientSize(window);
    if (native->geometry().size() != size)
        native->setGeometry(QRect(native->geometry().topLeft(), size));
}

} // namespace ui
