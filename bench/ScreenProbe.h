// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the benchmarks read of the X screen while the real program starts:
// where its window stands, a pixel of it, and a wait for what they look for.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <functional>

// The window stands at (19, 15); these are layout pixels inside it.
inline const QPoint windowAt(19, 15);
inline const QSize windowSize(979, 675);
inline const QPoint tilePixel(7 + 1 + 10, 6 + 1 + 10); // the top-left tile: blue
inline const QPoint panelPixel(240, 440);              // the orange settings panel

// A layout point in screen pixels for a window scaled by that factor.
inline QPoint onScreen(QPoint layout, double scale = 1.0)
{
    return (windowAt + layout) * scale;
}

inline QColor pixelAt(QPoint screen)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, screen.x(), screen.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Polls `condition` every `pollMicroseconds` until it holds (true) or
// `timeoutMs` have passed (false).
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMicroseconds = 500)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::usleep(pollMicroseconds);
    }
    return true;
}

// Whether the window left the screen black again, after its process ended.
inline bool screenBlackAgain()
{
    return waitUntil([] { return pixelAt(onScreen(panelPixel)) == QColor(Qt::black); }, 5000);
}
