// SPDX-License-Identifier: LicenseRef-Zahlomat
// Start-up of the real program against a bare Qt window, side by side in one
// run on the same X server: from starting the process until its window is
// painted (a grab of the whole window equals the first frame that a run
// before took as reference), median of interleaved rounds. For the game it also reads the peak resident memory
// (VmHWM) once the window is painted.
//   bench_start ZAHLOMAT BARE_WINDOW SMALL_FOLDER BIG_FOLDER PROGRESSIVE_FOLDER
// With --scales, the game at 100 % against the game at 150 %, on a screen
// where both fit (1920 x 1080):
//   bench_start --scales ZAHLOMAT FOLDER
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Median.h"
#include "ScreenProbe.h"

namespace {

struct Probe {
    QPoint where;
    QColor colour;
};

struct Variant {
    const char* name;
    QString program;
    QStringList arguments;
    QString folder;
    std::vector<Probe> painted;
    bool game;
    double goal; // the ratio to the bare window it should keep; 0 for none
    std::vector<double> ms;
    long peakKb = 0;
    QImage reference = {};
    double scale = 1.0;
    QStringList environment = {};
};

long peakResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

bool allShown(const std::vector<Probe>& probes)
{
    return std::all_of(probes.begin(), probes.end(), [](const Probe& p) { return pixelAt(p.where) == p.colour; });
}

// The window's whole client area on the screen.
QImage windowShown(double scale)
{
    const QRect area(windowAt * scale, windowSize * scale);
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void prepare(QProcess& process, const Variant& v)
{
    process.setWorkingDirectory(v.folder);
    process.setProgram(v.program);
    process.setArguments(v.arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : v.environment)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(environment);
}

// Ends the run and waits until the screen is black again.
bool end(QProcess& process)
{
    process.kill();
    process.waitForFinished();
    return screenBlackAgain();
}

// The first frame as it settles, from a run that is not timed.
bool takeReference(Variant& v)
{
    QProcess process;
    prepare(process, v);
    process.start();
    const bool shown = waitUntil([&] { return allShown(v.painted); }, 10000);
    QThread::msleep(1500);
    v.reference = windowShown(v.scale);
    return end(process) && shown;
}

bool runOnce(Variant& v)
{
    QProcess process;
    prepare(process, v);
    QElapsedTimer clock;
    clock.start();
    process.start();
    // Painted: the whole window shows the reference first frame, pixel for pixel.
    if (!waitUntil([&] { return allShown(v.painted) && windowShown(v.scale) == v.reference; }, 10000)) {
        std::fprintf(stderr, "%s: the window never showed its first frame within 10 s\n", v.name);
        return false;
    }
    v.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (v.game) {
        QThread::msleep(300); // whatever the first moments after the paint still allocate
        v.peakKb = std::max(v.peakKb, peakResidentKb(process.processId()));
    }
    return end(process);
}

std::vector<Probe> gameProbes(double scale)
{
    return {{onScreen(tilePixel, scale), QColor(0, 0, 255)}, {onScreen(panelPixel, scale), QColor(255, 128, 0)}};
}

// Every variant's reference frame, then interleaved timed rounds.
bool measure(std::vector<Variant>& variants, int rounds)
{
    for (Variant& v : variants)
        if (!takeReference(v))
            return false;
    for (int r = 0; r < rounds; ++r)
        for (Variant& v : variants)
            if (!runOnce(v))
                return false;
    return true;
}

int scales(const QString& game, const QString& folder)
{
    std::vector<Variant> variants = {
        {"game at 100 %", game, {}, folder, gameProbes(1.0), false, 0, {}},
        {"game at 150 %", game, {}, folder, gameProbes(1.5), false, 0, {}},
    };
    variants[1].scale = 1.5;
    variants[1].environment = {QStringLiteral("QT_SCREEN_SCALE_FACTORS=1.5")};
    const int rounds = 11;
    if (!measure(variants, rounds))
        return 1;
    const double at100 = median(variants[0].ms);
    const double at150 = median(variants[1].ms);
    std::printf("start until the window is painted on 1920 x 1080 (median of %d, interleaved):\n", rounds);
    std::printf("  %-24s %7.1f ms\n", variants[0].name, at100);
    std::printf("  %-24s %7.1f ms   ratio to 100 %% %.2f\n", variants[1].name, at150, at150 / at100);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--scales")
        return scales(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_start ZAHLOMAT BARE_WINDOW SMALL BIG PROGRESSIVE\n");
        return 2;
    }
    const QString game = QString::fromLocal8Bit(argv[1]);
    const std::vector<Probe> gamePainted = gameProbes(1.0);
    const QString bare = QString::fromLocal8Bit(argv[2]);
    const std::vector<Probe> barePainted = {{onScreen(panelPixel, 1.0), QColor(0, 0, 128)}};
    std::vector<Variant> variants = {
        {"bare Qt window", bare, {}, QString::fromLocal8Bit(argv[3]), barePainted, false, 0, {}},
        {"bare window, one label",
         bare,
         {QStringLiteral("--label")},
         QString::fromLocal8Bit(argv[3]),
         barePainted,
         false,
         0,
         {}},
        {"bare window, its text",
         bare,
         {QStringLiteral("--text")},
         QString::fromLocal8Bit(argv[3]),
         barePainted,
         false,
         0,
         {}},
        {"its text, fonts ahead",
         bare,
         {QStringLiteral("--text"), QStringLiteral("--read-fonts-ahead")},
         QString::fromLocal8Bit(argv[3]),
         barePainted,
         false,
         0,
         {}},
        {"960 x 600 photo", game, {}, QString::fromLocal8Bit(argv[3]), gamePainted, true, 1.3, {}},
        {"6000 x 4000 baseline", game, {}, QString::fromLocal8Bit(argv[4]), gamePainted, true, 0, {}},
        {"6000 x 4000 progressive", game, {}, QString::fromLocal8Bit(argv[5]), gamePainted, true, 0, {}},
    };
    const int rounds = 21;
    if (!measure(variants, rounds))
        return 1;

    enum Row { Bare, OneLabel, Text, TextFontsAhead, Small, Baseline, Progressive };
    const double bareMs = median(variants[Bare].ms);
    std::printf("start until the window is painted (median of %d, interleaved), ratio to the bare window:\n", rounds);
    std::printf("  %-24s %7.1f ms\n", variants[Bare].name, bareMs);
    for (std::size_t i = OneLabel; i < variants.size(); ++i) {
        const double ms = median(variants[i].ms);
        std::printf("  %-24s %7.1f ms   ratio %.2f", variants[i].name, ms, ms / bareMs);
        if (variants[i].goal > 0)
            std::printf(" (goal <= %.1f)", variants[i].goal);
        std::printf("\n");
    }
    // What the controls, the tiles and the game's own work cost beyond the text.
    const double smallMs = median(variants[Small].ms);
    std::printf("  %-24s ratio to its text with the fonts read ahead %.2f (goal <= 1.10)\n", variants[Small].name,
                smallMs / median(variants[TextFontsAhead].ms));
    // The photo's size costs nothing before the first frame.
    for (const Row row : {Baseline, Progressive})
        std::printf("  %-24s ratio to the 960 x 600 photo %.2f (goal <= 1.05)\n", variants[row].name,
                    median(variants[row].ms) / smallMs);
    const long small = variants[Small].peakKb;
    std::printf("peak resident memory of the game: %ld KB with the 960 x 600 photo\n", small);
    std::printf("  6000 x 4000 baseline    %+7ld KB (goal <= 8192 KB)\n", variants[Baseline].peakKb - small);
    std::printf("  6000 x 4000 progressive %+7ld KB\n", variants[Progressive].peakKb - small);
    return 0;
}
