// SPDX-License-Identifier: LicenseRef-Zahlomat
// Builds the demo folder that "make run" starts the game in: landscape-like
// photos of 960 x 600 pixels (encoded with libjpeg), their title files in
// Windows-1252 with CR LF line ends, and the two logo bitmaps. Each title
// fits the finale's title panel whole, with characters beyond ASCII.
//   demo_generator FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>
#include <cstdio>

#include "tools/JpegWriter.h"
#include "ui/Look.h"
#include "runtime/Windows1252.h"

namespace {

// Paints six landscapes from a table of colours, saves each as a JPEG with a title file of the
// same stem, and adds two logo bitmaps. main passes each row's index to paint, where it seeds the
// random numbers, places the sun and shifts the hills, so the order of the rows affects the
// pictures. After the first failed write the remaining files are skipped and the exit code is 1.
struct Landscape {
    const char* file;
    const char* title;
    // A water colour with alpha 0 means a picture without a lake.
    QColor skyTop, skyBottom, sun, farHills, nearHills, water;
};

// The file names and titles are UTF-8 here; writeTitle converts the titles. A new row in front of
// the last one would move the stars to a different picture, because paint ties them to index 5.
const Landscape landscapes[] = {
    {"Morgen am Ribbachsee.jpg", "Über´m Ribbachsee", QColor(40, 70, 160),
     QColor(250, 190, 120), QColor(255, 230, 150), QColor(90, 110, 140), QColor(40, 90, 50), QColor(60, 100, 170)},
    {"Haldenauer Höhe.jpg", "Haldenauer Höhe", QColor(30, 110, 220), QColor(170, 210, 250),
     QColor(255, 255, 220), QColor(110, 150, 90), QColor(70, 120, 40), QColor(0, 0, 0, 0)},
    {"ABENDROT.JPG", "„Mühle“ im Abendrot", QColor(60, 20, 90), QColor(250, 110, 60),
     QColor(255, 200, 80), QColor(80, 40, 70), QColor(40, 20, 40), QColor(120, 50, 80)},
    {"Winter.Jpg", "Gänsebach – Winter", QColor(150, 170, 200), QColor(230, 235, 245), QColor(255, 250, 235),
     QColor(200, 210, 225), QColor(240, 245, 250), QColor(120, 140, 170)},
    {"Weinberg.jpg", "Weinberge • Herbst", QColor(20, 90, 200), QColor(200, 225, 240),
     QColor(255, 245, 200), QColor(150, 120, 70), QColor(130, 80, 30), QColor(0, 0, 0, 0)},
    {"Nacht.jpg", "Nacht – Haldenau", QColor(5, 5, 30), QColor(30, 40, 90), QColor(240, 240, 210),
     QColor(20, 25, 50), QColor(10, 15, 25), QColor(20, 30, 70)},
};

// Returns a closed shape with a sine wave as its upper edge. The wave runs between base - height
// and base, and the lower edge lies at 600, the height of the picture that paint makes.
QPainterPath hills(int width, int base, int height, double phase, double waves)
{
    QPainterPath path(QPointF(0, 600));
    // The step of 8 divides 960 evenly, so the last point falls exactly on the right edge.
    for (int x = 0; x <= width; x += 8) {
        // The sine is scaled to 0 to 1 first. With base 380 and height 120, y goes from 380 at a
        // sine of -1 to 260 at a sine of 1; 6.283 is one full turn.
        const double y = base - height * (0.5 + 0.5 * std::sin(phase + x * waves / width * 6.283));
        path.lineTo(x, y);
    }
    path.lineTo(width, 600);
    path.closeSubpath();
    return path;
}

// Paints from back to front: sky, stars, sun, far hills, near hills, lake and trees, each layer
// covering what lies behind it.
QImage paint(const Landscape& l, int number)
{
    QImage image(960, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 400);
    sky.setColorAt(0, l.skyTop);
    sky.setColorAt(1, l.skyBottom);
    p.fillRect(image.rect(), sky);
    // A generator with its own fixed seed makes the picture repeatable; number 5 gives 39596. The
    // stars draw from it before the trees, so changing their count also moves the trees of that
    // picture.
    QRandomGenerator random(quint32(number) * 7919u + 1u);
    if (number == 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230));
        for (int i = 0; i < 160; ++i)
            p.drawEllipse(QPointF(random.bounded(960), random.bounded(330)), 1.2, 1.2);
    }
    // The stars' branch sets this only for its own picture. Without it here, the default pen would
    // outline the sun, hills and trees in the others.
    p.setPen(Qt::NoPen);
    p.setBrush(l.sun);
    // The centre moves from x = 180 for number 0 to 730 for number 5, and y takes the values 120,
    // 160 and 200 in turn. Even the lowest sun ends at 248, above the far hills' highest point at
    // 260.
    p.drawEllipse(QPointF(180 + number * 110, 120 + (number % 3) * 40), 48, 48);
    p.setBrush(l.farHills);
    p.drawPath(hills(960, 380, 120, number * 1.3, 1.5));
    p.setBrush(l.nearHills);
    p.drawPath(hills(960, 470, 90, number * 0.7 + 2, 2.5));
    // The gradient begins at 480 but the lake at 500, so the top row already shows a sixth of the
    // way to the darker colour.
    if (l.water.alpha() > 0) {
        QLinearGradient lake(0, 480, 0, 600);
        lake.setColorAt(0, l.water.lighter(130));
        lake.setColorAt(1, l.water.darker(140));
        p.fillRect(QRect(0, 500, 960, 100), lake);
    }
    // The trunks start at 430 to 489 and are 18 high, so some reach 507, past the shore at 500.
    // They are painted after the lake to stay visible there.
    for (int i = 0; i < 12; ++i) {
        const double x = random.bounded(960);
        const double y = 430 + random.bounded(60);
        p.setBrush(l.nearHills.darker(160));
        p.drawRect(QRectF(x - 2, y, 4, 18));
        p.drawEllipse(QPointF(x, y), 10, 16);
    }
    return image;
}

bool writeTitle(const QString& path, const QString& title)
{
    // Opened without text mode, so the CR LF pairs reach the disk unchanged on every platform.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray contents = runtime::toWindows1252(title) + "\r\n"
        + runtime::toWindows1252(QStringLiteral("Aufgenommen in der Gegend von Haldenau-Ribbach.")) + "\r\n";
    return file.write(contents) == contents.size();
}

bool writeLogo(const QString& path, const QString& text, const QColor& ground, const QColor& ink)
{
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(ground);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    // A pen two pixels wide spreads one pixel to each side of the outline. The inset of 1 keeps
    // the frame whole inside 120 x 40.
    p.drawRoundedRect(QRectF(1, 1, 118, 38), 8, 8);
    p.setFont(ui::makeFont(ui::Face::Arial, 22, ui::Style::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, text);
    p.end();
    return logo.save(path, "BMP");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_generator FOLDER\n");
        return 2;
    }
    // Text on the logos needs fonts, and fonts need an application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform name while this object is built, so the variable has to be set before
    // it. The offscreen platform needs no display.
    QGuiApplication app(argc, argv);
    const QString folder = QFile::decodeName(argv[1]);
    // A folder that already exists counts as success, and files of the same names in it are
    // replaced.
    if (!QDir().mkpath(folder))
        return 1;
    bool good = true;
    int number = 0;
    for (const Landscape& l : landscapes) {
        const QString file = QString::fromUtf8(l.file);
        good = good && tools::writeJpeg(paint(l, number++), QFile::encodeName(folder + u'/' + file));
        // Cuts four characters, so every name in the table needs a three-letter extension:
        // "ABENDROT.JPG" gives "ABENDROT" and then "ABENDROT.txt".
        const QString stem = file.left(file.size() - 4);
        good = good && writeTitle(folder + u'/' + stem + QStringLiteral(".txt"), QString::fromUtf8(l.title));
    }
    good = good
        && writeLogo(folder + QStringLiteral("/quox.bmp"), QStringLiteral("quox"), QColor(255, 128, 0),
                     QColor(0, 0, 128));
    good = good
        && writeLogo(folder + QStringLiteral("/quoxx.bmp"), QStringLiteral("quoxx"), QColor(0, 0, 128),
                     QColor(255, 255, 0));
    return good ? 0 : 1;
}
