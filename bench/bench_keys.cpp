// SPDX-License-Identifier: LicenseRef-Zahlomat
// The first keys of a child who starts at once, against the same keys a
// second later, in the real program on a real X server: Enter on "neue
// Aufgabe" and the digit 7 right behind it, typed 0, 5, 10, 20 and 1000 ms
// after the first frame shows and the window has the keyboard; measured
// from the key presses until the digit shows in the answer field. Median of
// interleaved rounds, a new process each.
//   bench_keys ZAHLOMAT FOLDER [ROUNDS]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Median.h"
#include "ScreenProbe.h"

// After Qt's headers: Xlib's macros (None, Bool, Status) would clash with them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

const QRect answerField(207 + 40 + 48, 140 + 96 + 128, 153, 65);
const QColor navy(0, 0, 128);
// The 7 in 64 px type has about 190 pixels of pure navy; the text cursor none.
constexpr int digitPixels = 100;

bool firstFrameShown()
{
    return pixelAt(onScreen(tilePixel)) == QColor(0, 0, 255) && pixelAt(onScreen(panelPixel)) == QColor(255, 128, 0);
}

bool digitShown()
{
    const QRect at = answerField.translated(windowAt);
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            count += QColor(row[x]) == navy;
    }
    return count >= digitPixels;
}

// Keys typed as the X server's own keyboard types them (XTest), into the
// window that has the focus.
class Keyboard {
public:
    Keyboard()
        : display_(XOpenDisplay(nullptr))
    {
        if (display_) {
            returnKey = XKeysymToKeycode(display_, XK_Return);
            sevenKey = XKeysymToKeycode(display_, XK_7);
        }
    }
    ~Keyboard()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A press and a release of each key, in order, delivered before it returns.
    void type(std::initializer_list<unsigned> keys)
    {
        for (const unsigned key : keys) {
            XTestFakeKeyEvent(display_, key, True, CurrentTime);
            XTestFakeKeyEvent(display_, key, False, CurrentTime);
        }
        XSync(display_, False);
    }

    // Whether a window has the keyboard: the game's, once it is activated.
    bool focused()
    {
        Window window = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &window, &revertTo);
        return window != None && window != PointerRoot && window != DefaultRootWindow(display_);
    }

    unsigned returnKey = 0;
    unsigned sevenKey = 0;

private:
    Display* display_;
};

struct Delay {
    int ms;
    std::vector<double> latencies = {};
};

// One round: the program started, the first frame waited for, the keys
// typed `delay` ms after it; the digit's latency in ms, or < 0 on failure.
double typeAfterFirstFrame(Keyboard& keyboard, const QString& program, const QString& folder, int delay)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProgram(program);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    double latency = -1;
    if (waitUntil([&] { return firstFrameShown() && keyboard.focused(); }, 10000)) {
        QElapsedTimer clock;
        clock.start();
        while (clock.nsecsElapsed() < qint64(delay) * 1000000)
            QThread::usleep(100);
        QElapsedTimer typed;
        typed.start();
        keyboard.type({keyboard.returnKey, keyboard.sevenKey});
        if (waitUntil(digitShown, 5000, 200))
            latency = double(typed.nsecsElapsed()) / 1e6;
    }
    process.kill();
    process.waitForFinished();
    screenBlackAgain();
    return latency;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_keys ZAHLOMAT FOLDER [ROUNDS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int rounds = argc == 4 ? std::atoi(argv[3]) : 21;
    Keyboard keyboard;
    if (!keyboard.returnKey || !keyboard.sevenKey) {
        std::fprintf(stderr, "bench_keys: the keyboard has no Return or 7\n");
        return 1;
    }
    std::vector<Delay> delays = {{0}, {5}, {10}, {20}, {1000}};
    for (int r = 0; r < rounds; ++r) {
        for (Delay& d : delays) {
            const double latency = typeAfterFirstFrame(keyboard, program, folder, d.ms);
            if (latency < 0) {
                std::fprintf(stderr, "bench_keys: the digit typed %d ms after the first frame never showed\n", d.ms);
                return 1;
            }
            d.latencies.push_back(latency);
        }
    }
    const double late = median(delays.back().latencies);
    std::printf("Enter and 7 after the first frame until the 7 shows (median of %d, interleaved):\n", rounds);
    for (const Delay& d : delays) {
        const double ms = median(d.latencies);
        std::printf("  typed %4d ms after   %6.2f ms", d.ms, ms);
        if (d.ms != delays.back().ms)
            std::printf("   %+.2f ms against a second later (goal <= +1.00)", ms - late);
        std::printf("\n");
    }
    return 0;
}
