// The photo loader against a full decode of the same file, side by side in
// one run, on generated 6000 x 4000 photos (baseline and progressive).
//   bench_jpeg                     prints the time ratios
//   bench_jpeg --write DIR         writes the two test photos into DIR
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/JpegWriter.h"
#include "ui/Pictures.h"

namespace {

const QSize sichtbar(960, 660);

QImage grossesFoto()
{
    QImage bild(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb((x / 7 + y / 11) % 256, (x * y / 97) % 256, (x + 3 * y) / 40 % 256);
    }
    return bild;
}

double medianMs(const std::function<void()>& lauf, int runden)
{
    std::vector<double> zeiten;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        lauf();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

void vergleichen(const char* name, const QByteArray& daten, double ziel)
{
    const QSize ganz(6000, 4000);
    const double voll = medianMs([&] { ui::decodeJpeg(daten, ganz); }, 5);
    const double lader = medianMs([&] { ui::decodeJpeg(daten, sichtbar); }, 5);
    std::printf("%-12s full decode %8.1f ms   loader %8.1f ms   ratio %.3f (goal <= %.2f)\n", name, voll, lader,
                lader / voll, ziel);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QImage foto = grossesFoto();
    const QByteArray baseline = tools::jpegKodieren(foto, {false, tools::JpegFarben::Rgb, 90});
    const QByteArray progressiv = tools::jpegKodieren(foto, {true, tools::JpegFarben::Rgb, 90});
    if (args.size() == 3 && args[1] == QLatin1String("--write")) {
        QFile b(args[2] + QStringLiteral("/baseline.jpg"));
        QFile p(args[2] + QStringLiteral("/progressive.jpg"));
        return b.open(QIODevice::WriteOnly) && b.write(baseline) == baseline.size() && p.open(QIODevice::WriteOnly)
                && p.write(progressiv) == progressiv.size()
            ? 0
            : 1;
    }
    vergleichen("baseline", baseline, 0.15);
    vergleichen("progressive", progressiv, 0.85);
    return 0;
}
