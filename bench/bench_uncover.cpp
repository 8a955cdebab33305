// SPDX-License-Identifier: LicenseRef-Zahlomat
// The first right answer with a large photo against a small one, side by
// side in one run, in real windows: from the Enter that judges the answer
// right until the uncovered tile shows the photo on the screen, pixel for
// pixel, with the photo's decode finished before the task. Median of
// interleaved rounds, a new window each.
//   bench_uncover SMALL_FOLDER LARGE_FOLDER [ROUNDS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <vector>

#include "Median.h"
#include "SilentSound.h"
#include "app/TZahlomatF.h"
#include "support/WindowProbe.h"

namespace {

// The parts of the tile that lie over the photo and under no other control
// (the work area overlaps the inner ring of tiles), in window coordinates.
QRegion visiblePhotoUnder(app::TZahlomatF& window, const QWidget& tile)
{
    const WindowProbe probe(window);
    const QRect photo = QRect(probe.jpg()->mapTo(&window, QPoint()), probe.jpg()->picture().size());
    const QRect onWindow = QRect(tile.mapTo(&window, QPoint()), tile.size()).intersected(photo);
    return QRegion(onWindow) - QRegion(probe.ArbeitsP()->geometry());
}

bool shows(app::TZahlomatF& window, const QRegion& region)
{
    const WindowProbe probe(window);
    const QPoint photoOrigin = probe.jpg()->mapTo(&window, QPoint());
    for (const QRect& r : region) {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(window.winId(), r.x(), r.y(), r.width(), r.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (shown != probe.jpg()->picture().copy(r.translated(-photoOrigin)).convertToFormat(QImage::Format_RGB32))
            return false;
    }
    return true;
}

// One round in the folder: milliseconds from the Enter to the photo under the
// uncovered tile on the screen, or a negative number where it never showed.
double firstUncover(const QString& folder)
{
    QDir::setCurrent(folder);
    SilentSound silent;
    std::atomic<int> decoded{0};
    app::TZahlomatF window(app::Services{&silent, nullptr, {{}, [&decoded] { ++decoded; }}, nullptr});
    const WindowProbe probe(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitFor([&] { return decoded > 0; }, 20000))
        return -1;
    QTest::qWait(300); // the decoded picture reaches the window, the paints settle
    probe.newB()->click();
    QTest::qWait(100);
    const board::ShownTiles before = probe.game().tiles;
    probe.LoesungE()->setText(QString::number(probe.game().stand.Ergebnis));

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(probe.LoesungE(), Qt::Key_Return);
    int uncovered = 0;
    while (uncovered < board::tileCount && !(before[uncovered] && !probe.game().tiles[uncovered]))
        ++uncovered;
    if (uncovered == board::tileCount || probe.jpg()->picture().isNull())
        return -1;
    const QRegion expected = visiblePhotoUnder(window, *probe.Kacheln(uncovered));
    while (!shows(window, expected)) {
        if (clock.elapsed() > 5000)
            return -1;
        QCoreApplication::processEvents();
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_uncover SMALL_FOLDER LARGE_FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString folders[] = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 31;
    std::vector<double> ms[2];
    for (int r = 0; r < rounds; ++r)
        for (int f = 0; f < 2; ++f) {
            const double t = firstUncover(folders[f]);
            if (t < 0) {
                std::fprintf(stderr, "%s: the uncovered tile never showed the photo\n", argv[1 + f]);
                return 1;
            }
            ms[f].push_back(t);
        }
    const double small = median(ms[0]);
    const double large = median(ms[1]);
    std::printf("first right answer until the uncovered tile shows the photo (median of %d, interleaved):\n", rounds);
    std::printf("  960 x 600 photo             %6.2f ms\n", small);
    std::printf("  6000 x 4000 progressive     %6.2f ms   ratio %.2f (goal: no slower, <= 1.05 within noise)\n", large,
                large / small);
    return 0;
}
