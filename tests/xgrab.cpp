// SPDX-License-Identifier: LicenseRef-Zahlomat
// Reads the X screen for the real-window tests:
//   xgrab OUT.png             saves a screenshot
//   xgrab X Y                 prints the red, green and blue of the pixel at X, Y
//   xgrab X Y W H R G B [TOL] prints how many pixels of the rectangle have that colour, exactly
//                             or within TOL in each channel
//   xgrab sharp X Y W H       prints how many 2 x 2 blocks of the rectangle, aligned to its corner,
//                             are not of one colour: none when a picture was merely doubled in size
//   xgrab cover X Y W H MS    covers the rectangle with a window of colour 1 254 3 for MS ms
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
class Cover : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(1, 254, 3)); }
};
// The whole X screen, over every monitor on it, in its own pixels.
QImage wholeXScreen()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root;
    return QGuiApplication::primaryScreen()->grabWindow(root).toImage();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 7 && std::strcmp(argv[1], "cover") == 0) {
        Cover cover;
        cover.setFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        cover.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
        cover.show();
        QTimer::singleShot(std::atoi(argv[6]), &app, &QGuiApplication::quit);
        return app.exec();
    }
    const bool sharp = argc == 6 && std::strcmp(argv[1], "sharp") == 0;
    if (argc != 2 && argc != 3 && argc != 8 && argc != 9 && !sharp)
        return 2;
    const QImage shot = wholeXScreen();
    if (sharp) {
        const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
        long blocks = 0;
        for (int y = y0; y + 1 < y0 + h; y += 2)
            for (int x = x0; x + 1 < x0 + w; x += 2) {
                const QRgb p = shot.pixel(x, y);
                blocks += shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p;
            }
        std::printf("%ld\n", blocks);
        return 0;
    }
    if (argc == 2)
        return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
    int n[8] = {};
    for (int i = 1; i < argc; ++i)
        n[i - 1] = std::atoi(argv[i]);
    if (argc == 3) {
        const QColor c = shot.pixelColor(n[0], n[1]);
        std::printf("%d %d %d\n", c.red(), c.green(), c.blue());
        return 0;
    }
    const int tolerance = n[7];
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - n[4]) <= tolerance && std::abs(qGreen(p) - n[5]) <= tolerance
            && std::abs(qBlue(p) - n[6]) <= tolerance;
    };
    long count = 0;
    for (int y = n[1]; y < n[1] + n[3]; ++y)
        for (int x = n[0]; x < n[0] + n[2]; ++x)
            if (shot.valid(x, y) && near(shot.pixel(x, y)))
                ++count;
    std::printf("%ld\n", count);
    return 0;
}
