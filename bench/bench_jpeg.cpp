// SPDX-License-Identifier: LicenseRef-Zahlomat
// The photo loader against a full decode of the same file, side by side in
// one run, on generated 6000 x 4000 photos (baseline and progressive), and a
// photo turned by its EXIF orientation against the same one upright.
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
#include "runtime/Pictures.h"

namespace {

const QSize visible(960, 660);

QImage largePhoto()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x / 7 + y / 11) % 256, (x * y / 97) % 256, (x + 3 * y) / 40 % 256);
    }
    return image;
}

double medianMs(const std::function<void()>& run, int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void compare(const char* name, const QByteArray& data, double goal)
{
    const QSize whole(6000, 4000);
    const double full = medianMs([&] { runtime::decodeJpeg(data, whole); }, 5);
    const double loader = medianMs([&] { runtime::decodeJpeg(data, visible); }, 5);
    std::printf("%-12s full decode %8.1f ms   loader %8.1f ms   ratio %.3f (goal <= %.2f)\n", name, full, loader,
                loader / full, goal);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QImage photo = largePhoto();
    const QByteArray baseline = tools::encodeJpeg(photo, {false, tools::JpegColours::Rgb, 90});
    const QByteArray progressive = tools::encodeJpeg(photo, {true, tools::JpegColours::Rgb, 90});
    if (args.size() == 3 && args[1] == QLatin1String("--write")) {
        QFile b(args[2] + QStringLiteral("/baseline.jpg"));
        QFile p(args[2] + QStringLiteral("/progressive.jpg"));
        return b.open(QIODevice::WriteOnly) && b.write(baseline) == baseline.size() && p.open(QIODevice::WriteOnly)
                && p.write(progressive) == progressive.size()
            ? 0
            : 1;
    }
    compare("baseline", baseline, 0.15);
    compare("progressive", progressive, 0.85);
    // A phone photo turned right (EXIF 6) shows a strip at the stored
    // picture's bottom: the rows above it are skipped, yet still pass the
    // entropy decoder. Against the same photo upright.
    const QByteArray turned = tools::encodeJpeg(photo, {false, tools::JpegColours::Rgb, 90, false, 6});
    const double upright = medianMs([&] { runtime::decodeJpeg(baseline, visible); }, 5);
    const double right = medianMs([&] { runtime::decodeJpeg(turned, visible); }, 5);
    std::printf("turned right (EXIF 6) %8.1f ms   upright %8.1f ms   ratio %.2f (measured, no goal)\n", right, upright,
                right / upright);
    return 0;
}
