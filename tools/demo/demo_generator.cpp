// Builds the demo folder that "make run" starts the game in: landscape-like
// photos of 960 x 600 pixels (encoded with libjpeg), their title files in
// Windows-1252 with CR LF line ends, and the two logo bitmaps.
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
#include "ui/Windows1252.h"

namespace {

struct Landschaft {
    const char* datei;
    const char* titel;
    QColor himmelOben, himmelUnten, sonne, huegelFern, huegelNah, wasser;
};

const Landschaft landschaften[] = {
    {"Morgen am Ribbachsee.jpg", "Morgen am Ribbachsee – Blick über´s Wasser", QColor(40, 70, 160), QColor(250, 190, 120),
     QColor(255, 230, 150), QColor(90, 110, 140), QColor(40, 90, 50), QColor(60, 100, 170)},
    {"Haldenauer Höhe.jpg", "Haldenauer Höhe im Spätsommer", QColor(30, 110, 220), QColor(170, 210, 250),
     QColor(255, 255, 220), QColor(110, 150, 90), QColor(70, 120, 40), QColor(0, 0, 0, 0)},
    {"ABENDROT.JPG", "Abendrot über der Brücke „Alte Mühle“", QColor(60, 20, 90), QColor(250, 110, 60),
     QColor(255, 200, 80), QColor(80, 40, 70), QColor(40, 20, 40), QColor(120, 50, 80)},
    {"Winter.Jpg", "Wintertag am Gänsebach", QColor(150, 170, 200), QColor(230, 235, 245),
     QColor(255, 250, 235), QColor(200, 210, 225), QColor(240, 245, 250), QColor(120, 140, 170)},
    {"Weinberg.jpg", "Weinberge bei Ribbach • Herbst", QColor(20, 90, 200), QColor(200, 225, 240),
     QColor(255, 245, 200), QColor(150, 120, 70), QColor(130, 80, 30), QColor(0, 0, 0, 0)},
    {"Nacht.jpg", "Sternennacht über Haldenau", QColor(5, 5, 30), QColor(30, 40, 90),
     QColor(240, 240, 210), QColor(20, 25, 50), QColor(10, 15, 25), QColor(20, 30, 70)},
};

QPainterPath huegel(int breite, int basis, int hoehe, double phase, double wellen)
{
    QPainterPath pfad(QPointF(0, 600));
    for (int x = 0; x <= breite; x += 8) {
        const double y = basis - hoehe * (0.5 + 0.5 * std::sin(phase + x * wellen / breite * 6.283));
        pfad.lineTo(x, y);
    }
    pfad.lineTo(breite, 600);
    pfad.closeSubpath();
    return pfad;
}

QImage malen(const Landschaft& l, int nummer)
{
    QImage bild(960, 600, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient himmel(0, 0, 0, 400);
    himmel.setColorAt(0, l.himmelOben);
    himmel.setColorAt(1, l.himmelUnten);
    p.fillRect(bild.rect(), himmel);
    QRandomGenerator zufall(quint32(nummer) * 7919u + 1u);
    if (nummer == 5) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230));
        for (int i = 0; i < 160; ++i)
            p.drawEllipse(QPointF(zufall.bounded(960), zufall.bounded(330)), 1.2, 1.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(l.sonne);
    p.drawEllipse(QPointF(180 + nummer * 110, 120 + (nummer % 3) * 40), 48, 48);
    p.setBrush(l.huegelFern);
    p.drawPath(huegel(960, 380, 120, nummer * 1.3, 1.5));
    p.setBrush(l.huegelNah);
    p.drawPath(huegel(960, 470, 90, nummer * 0.7 + 2, 2.5));
    if (l.wasser.alpha() > 0) {
        QLinearGradient see(0, 480, 0, 600);
        see.setColorAt(0, l.wasser.lighter(130));
        see.setColorAt(1, l.wasser.darker(140));
        p.fillRect(QRect(0, 500, 960, 100), see);
    }
    for (int i = 0; i < 12; ++i) {
        const double x = zufall.bounded(960);
        const double y = 430 + zufall.bounded(60);
        p.setBrush(l.huegelNah.darker(160));
        p.drawRect(QRectF(x - 2, y, 4, 18));
        p.drawEllipse(QPointF(x, y), 10, 16);
    }
    return bild;
}

bool titelSchreiben(const QString& pfad, const QString& titel)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhalt = ui::toWindows1252(titel) + "\r\n" + ui::toWindows1252(QStringLiteral("Aufgenommen in der Gegend von Haldenau-Ribbach.")) + "\r\n";
    return datei.write(inhalt) == inhalt.size();
}

bool logoSchreiben(const QString& pfad, const QString& text, const QColor& grund, const QColor& schrift)
{
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(grund);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(schrift, 2));
    p.drawRoundedRect(QRectF(1, 1, 118, 38), 8, 8);
    p.setFont(ui::makeFont(ui::Face::Arial, 22, ui::Style::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, text);
    p.end();
    return logo.save(pfad, "BMP");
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
    QGuiApplication app(argc, argv);
    const QString ordner = QFile::decodeName(argv[1]);
    if (!QDir().mkpath(ordner))
        return 1;
    bool gut = true;
    int nummer = 0;
    for (const Landschaft& l : landschaften) {
        const QString datei = QString::fromUtf8(l.datei);
        gut = gut && tools::jpegSchreiben(malen(l, nummer++), QFile::encodeName(ordner + u'/' + datei));
        const QString stamm = datei.left(datei.size() - 4);
        gut = gut && titelSchreiben(ordner + u'/' + stamm + QStringLiteral(".txt"), QString::fromUtf8(l.titel));
    }
    gut = gut && logoSchreiben(ordner + QStringLiteral("/quox.bmp"), QStringLiteral("quox"), QColor(255, 128, 0), QColor(0, 0, 128));
    gut = gut && logoSchreiben(ordner + QStringLiteral("/quoxx.bmp"), QStringLiteral("quoxx"), QColor(0, 0, 128), QColor(255, 255, 0));
    return gut ? 0 : 1;
}
