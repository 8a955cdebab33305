// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window in the browser, whose screen is the page: the layout without a
// frame in the page's middle, at the factor the rule gives the page's size
// and pixel ratio, and anew whenever the page is resized, turned or zoomed.
#include "ui/ScreenPlacement.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformscreen.h>

#include "ui/LayoutScale.h"

namespace ui {

Mode ScreenPlacement::startMode(bool)
{
    return Mode::page;
}

void ScreenPlacement::show(QWidget& window)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.move(start_.position);
    window.showNormal(); // Qt shows a browser's windows full screen by default
    // The page paints at its next animation frame, which can come before the
    // handlers the window queued on its first show: they run now, so that
    // the first frame is the whole one.
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, [this, &window] { followScreen(window); });
}

void ScreenPlacement::followScreen(QWidget& window)
{
    QScreen* screen = window.screen();
    // The page's own pixel ratio, which zooming changes.
    systemFactors_.insert(screen, screen->handle()->devicePixelRatio());
    const ScreenReport report = reportOn(screen);
    const ScreenFit fit = fitWindow(report, layout_, layoutPosition_, Mode::page);
    logChoice(report, fit);
    scale(window, fit.factor);
    window.move(fit.position);
    window.resize(scaled(QRect(QPoint(0, 0), layout_), layoutScale()).size());
}

} // namespace ui
