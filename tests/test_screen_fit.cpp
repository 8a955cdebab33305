// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window's factor, mode and place on the screens children's laptops,
// school PCs and projectors have: the work area less a bottom panel of 32
// (Linux) or 48 (Windows) pixels times the screen's scale; the frames that
// openbox and Wine report at each scale, and that of Windows 10 at the
// screen's dpi (8 pixels a side and a 23 pixel caption at 96 dpi, scaled).
#include <QTest>
#include <cmath>
#include <functional>

#include "ui/DockStruts.h"
#include "ui/ScreenFit.h"

namespace {

ui::FrameMargins openbox(double) { return {1, 20, 1, 5}; }

} // namespace

Q_DECLARE_METATYPE(ui::FrameMargins)
Q_DECLARE_METATYPE(ui::Mode)
Q_DECLARE_METATYPE(ui::Strut)

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void fitsTheWorkArea_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("systemFactor");
        QTest::addColumn<int>("panel");
        QTest::addColumn<ui::FrameMargins>("margins");
        QTest::addColumn<bool>("increments");
        QTest::addColumn<ui::Mode>("mode");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("position");
        // An X11 window manager keeps the client at whole size increments;
        // Windows and Wine do not.
        const auto row = [](const char* name, QSize screen, double systemFactor, int panel, ui::FrameMargins margins,
                            double factor, bool fullScreen, QRect frame, QPoint position,
                            ui::Mode mode = ui::Mode::start) {
            const bool increments = QByteArray(name).startsWith("Linux");
            QTest::newRow(name) << screen << systemFactor << panel << margins << increments << mode << factor
                                << fullScreen << frame << position;
        };
        row("Linux 1920 x 1080 at 150 %", {1920, 1080}, 1.5, 48, {1, 26, 1, 5}, 1.4375, false, {27, 22, 1409, 1001}, {19, 15});
        row("Linux 1920 x 1080 at 175 %", {1920, 1080}, 1.75, 56, {1, 28, 1, 5}, 1.4375, false, {27, 20, 1409, 1003}, {19, 14});
        row("Linux 1366 x 768 at 125 %", {1366, 768}, 1.25, 40, {1, 22, 1, 5}, 1.0, false, {19, 15, 981, 702}, {19, 15});
        row("Linux 1280 x 720 at 100 %", {1280, 720}, 1.0, 32, {1, 20, 1, 5}, 1.0, true, {0, 0, 1280, 720}, {0, 0});
        row("Linux 2256 x 1504 at 200 %", {2256, 1504}, 2.0, 64, {1, 32, 1, 5}, 2.0, false, {38, 30, 1960, 1387}, {19, 15});
        row("Linux 1366 x 768 at 100 %", {1366, 768}, 1.0, 32, {1, 20, 1, 5}, 1.0, false, {19, 15, 981, 700}, {19, 15});
        row("Linux 1280 x 800 at 100 %", {1280, 800}, 1.0, 32, {1, 20, 1, 5}, 1.0, false, {19, 15, 981, 700}, {19, 15});
        row("Linux 1920 x 1080 at 100 %", {1920, 1080}, 1.0, 32, {1, 20, 1, 5}, 1.0, false, {19, 15, 981, 700}, {19, 15});
        row("Linux 1920 x 1080 at 125 %", {1920, 1080}, 1.25, 40, {1, 22, 1, 5}, 1.25, false, {24, 19, 1226, 871}, {19, 15});
        row("Linux 2560 x 1440 at 150 %", {2560, 1440}, 1.5, 48, {1, 26, 1, 5}, 1.5, false, {29, 23, 1470, 1043}, {19, 15});
        row("Linux 2560 x 1440 at 175 %", {2560, 1440}, 1.75, 56, {1, 28, 1, 5}, 1.75, false, {33, 26, 1714, 1213}, {19, 15});
        row("Linux 3840 x 2160 at 200 %", {3840, 2160}, 2.0, 64, {1, 32, 1, 5}, 2.0, false, {38, 30, 1960, 1387}, {19, 15});
        row("Linux 3840 x 2160 at 250 %", {3840, 2160}, 2.5, 80, {1, 38, 1, 5}, 2.5, false, {48, 38, 2450, 1729}, {19, 15});
        row("Linux 1600 x 900 at 125 %", {1600, 900}, 1.25, 40, {1, 22, 1, 5}, 1.1875, false, {23, 18, 1165, 829}, {19, 15});
        row("Linux 1024 x 768 at 100 %", {1024, 768}, 1.0, 32, {1, 20, 1, 5}, 1.0, false, {19, 15, 981, 700}, {19, 15});
        row("Wine 1920 x 1080 at 150 %", {1920, 1080}, 1.5, 72, {5, 33, 5, 5}, 1.4375, false, {27, 0, 1417, 1008}, {19, 0});
        row("Wine 1920 x 1080 at 175 %", {1920, 1080}, 1.75, 84, {5, 38, 5, 5}, 1.375, false, {26, 21, 1356, 971}, {19, 15});
        row("Wine 1366 x 768 at 125 %", {1366, 768}, 1.25, 60, {4, 28, 4, 4}, 1.0, false, {19, 1, 987, 707}, {19, 1});
        row("Wine 1280 x 720 at 100 %", {1280, 720}, 1.0, 48, {4, 23, 4, 4}, 1.0, true, {0, 0, 1280, 720}, {0, 0});
        row("Wine 2256 x 1504 at 200 %", {2256, 1504}, 2.0, 96, {5, 42, 5, 5}, 2.0, false, {38, 10, 1968, 1397}, {19, 5});
        row("Wine 1366 x 768 at 100 %", {1366, 768}, 1.0, 48, {4, 23, 4, 4}, 1.0, false, {19, 15, 987, 702}, {19, 15});
        row("Wine 1280 x 800 at 100 %", {1280, 800}, 1.0, 48, {4, 23, 4, 4}, 1.0, false, {19, 15, 987, 702}, {19, 15});
        row("Wine 1920 x 1080 at 100 %", {1920, 1080}, 1.0, 48, {4, 23, 4, 4}, 1.0, false, {19, 15, 987, 702}, {19, 15});
        row("Wine 1920 x 1080 at 125 %", {1920, 1080}, 1.25, 60, {4, 28, 4, 4}, 1.25, false, {24, 19, 1232, 876}, {19, 15});
        row("Wine 2560 x 1440 at 150 %", {2560, 1440}, 1.5, 72, {5, 33, 5, 5}, 1.5, false, {29, 23, 1479, 1051}, {19, 15});
        row("Wine 2560 x 1440 at 175 %", {2560, 1440}, 1.75, 84, {5, 38, 5, 5}, 1.75, false, {33, 26, 1723, 1224}, {19, 15});
        row("Wine 3840 x 2160 at 200 %", {3840, 2160}, 2.0, 96, {5, 42, 5, 5}, 2.0, false, {38, 30, 1968, 1397}, {19, 15});
        row("Wine 3840 x 2160 at 250 %", {3840, 2160}, 2.5, 120, {6, 52, 6, 6}, 2.5, false, {48, 38, 2460, 1746}, {19, 15});
        row("Wine 1600 x 900 at 125 %", {1600, 900}, 1.25, 60, {4, 28, 4, 4}, 1.1875, false, {23, 6, 1171, 834}, {19, 5});
        row("Wine 1024 x 768 at 100 %", {1024, 768}, 1.0, 48, {4, 23, 4, 4}, 1.0, false, {19, 15, 987, 702}, {19, 15});
        row("Windows 10 1920 x 1080 at 150 %", {1920, 1080}, 1.5, 72, {12, 47, 12, 12}, 1.375, false, {26, 21, 1370, 987}, {19, 15});
        row("Windows 10 1920 x 1080 at 175 %", {1920, 1080}, 1.75, 84, {14, 54, 14, 14}, 1.375, false, {26, 0, 1374, 996}, {19, 0});
        row("Windows 10 1366 x 768 at 125 %", {1366, 768}, 1.25, 60, {10, 39, 10, 10}, 1.125, true, {0, 0, 1366, 768}, {0, 0});
        row("Windows 10 1280 x 720 at 100 %", {1280, 720}, 1.0, 48, {8, 31, 8, 8}, 1.0, true, {0, 0, 1280, 720}, {0, 0});
        row("Windows 10 2256 x 1504 at 200 %", {2256, 1504}, 2.0, 96, {16, 62, 16, 16}, 1.9375, false, {37, 21, 1929, 1386}, {19, 11});
        row("Windows 10 1366 x 768 at 100 %", {1366, 768}, 1.0, 48, {8, 31, 8, 8}, 1.0, false, {19, 6, 995, 714}, {19, 6});
        row("Windows 10 1280 x 800 at 100 %", {1280, 800}, 1.0, 48, {8, 31, 8, 8}, 1.0, false, {19, 15, 995, 714}, {19, 15});
        row("Windows 10 1920 x 1080 at 100 %", {1920, 1080}, 1.0, 48, {8, 31, 8, 8}, 1.0, false, {19, 15, 995, 714}, {19, 15});
        row("Windows 10 1920 x 1080 at 125 %", {1920, 1080}, 1.25, 60, {10, 39, 10, 10}, 1.25, false, {24, 19, 1244, 893}, {19, 15});
        row("Windows 10 2560 x 1440 at 150 %", {2560, 1440}, 1.5, 72, {12, 47, 12, 12}, 1.5, false, {29, 23, 1493, 1072}, {19, 15});
        row("Windows 10 2560 x 1440 at 175 %", {2560, 1440}, 1.75, 84, {14, 54, 14, 14}, 1.75, false, {33, 26, 1741, 1249}, {19, 15});
        row("Windows 10 3840 x 2160 at 200 %", {3840, 2160}, 2.0, 96, {16, 62, 16, 16}, 2.0, false, {38, 30, 1990, 1428}, {19, 15});
        row("Windows 10 3840 x 2160 at 250 %", {3840, 2160}, 2.5, 120, {20, 78, 20, 20}, 2.5, false, {48, 38, 2488, 1786}, {19, 15});
        row("Windows 10 1600 x 900 at 125 %", {1600, 900}, 1.25, 60, {10, 39, 10, 10}, 1.125, false, {21, 17, 1121, 808}, {19, 15});
        row("Windows 10 1024 x 768 at 100 %", {1024, 768}, 1.0, 48, {8, 31, 8, 8}, 1.0, false, {19, 6, 995, 714}, {19, 6});

        // A scale below 1.0 breaks the layout: the window keeps 1.0.
        row("Linux 1920 x 1080 at 80 %", {1920, 1080}, 0.8, 26, {1, 20, 1, 5}, 1.0, false, {19, 15, 981, 700}, {19, 15});
        // A scale between sixteenths steps down to the sixteenth below it.
        row("Linux 1600 x 900 at 130 %", {1600, 900}, 1.3, 42, {1, 22, 1, 5}, 1.1875, false, {23, 18, 1165, 829}, {19, 15});

        // Where the framed window does not fit at 1.0: full screen at the
        // largest sixteenth up to the system's at which the layout fits the
        // screen, below 1.0 where even 1.0 does not, never below 0.75.
        row("Linux 1366 x 768 at 150 %, a 72 px panel", {1366, 768}, 1.5, 72, {1, 26, 1, 5}, 1.125, true, {0, 0, 1366, 768}, {0, 0});
        row("Windows 10 1366 x 768 at 150 %", {1366, 768}, 1.5, 72, {12, 47, 12, 12}, 1.125, true, {0, 0, 1366, 768}, {0, 0});
        row("Linux 1280 x 720 at 125 %", {1280, 720}, 1.25, 40, {1, 22, 1, 5}, 1.0625, true, {0, 0, 1280, 720}, {0, 0});
        row("Linux 1024 x 600 at 100 %", {1024, 600}, 1.0, 32, {1, 20, 1, 5}, 0.875, true, {0, 0, 1024, 600}, {0, 0});
        row("Wine 1024 x 600 at 100 %", {1024, 600}, 1.0, 48, {4, 23, 4, 4}, 0.875, true, {0, 0, 1024, 600}, {0, 0});
        row("Linux 800 x 600 at 100 %", {800, 600}, 1.0, 32, {1, 20, 1, 5}, 0.8125, true, {0, 0, 800, 600}, {0, 0});
        row("Linux 640 x 480 at 100 %", {640, 480}, 1.0, 32, {1, 20, 1, 5}, 0.75, true, {0, 0, 640, 480}, {0, 0});

        // F11 out of full screen: the largest sixteenth at which the framed
        // window fits the work area, down to 0.75; positions below 1.0 are
        // the screen's own pixels.
        const auto window = ui::Mode::window;
        row("Linux 1280 x 720 at 100 %, F11 out", {1280, 720}, 1.0, 32, {1, 20, 1, 5}, 0.9375, false, {18, 14, 920, 658}, {18, 14}, window);
        row("Linux 1366 x 768 at 150 %, a 72 px panel, F11 out", {1366, 768}, 1.5, 72, {1, 26, 1, 5}, 0.9375, false, {18, 14, 920, 664}, {18, 14}, window);
        row("Windows 10 1366 x 768 at 125 %, F11 out", {1366, 768}, 1.25, 60, {10, 39, 10, 10}, 0.9375, false, {18, 14, 938, 682}, {18, 14}, window);
        row("Linux 800 x 600 at 100 %, F11 out", {800, 600}, 1.0, 32, {1, 20, 1, 5}, 0.75, false, {14, 11, 736, 531}, {14, 11}, window);
        row("Linux 1920 x 1080 at 150 %, F11 out", {1920, 1080}, 1.5, 48, {1, 26, 1, 5}, 1.4375, false, {27, 22, 1409, 1001}, {19, 15}, window);
        // F11 into full screen: the system's factor where the layout fits the screen.
        const auto full = ui::Mode::fullScreen;
        row("Linux 1920 x 1080 at 150 %, F11 in", {1920, 1080}, 1.5, 48, {1, 26, 1, 5}, 1.5, true, {0, 0, 1920, 1080}, {0, 0}, full);
        row("Linux 1920 x 1080 at 175 %, F11 in", {1920, 1080}, 1.75, 56, {1, 28, 1, 5}, 1.5625, true, {0, 0, 1920, 1080}, {0, 0}, full);
    }

    void fitsTheWorkArea()
    {
        QFETCH(QSize, screen);
        QFETCH(double, systemFactor);
        QFETCH(int, panel);
        QFETCH(ui::FrameMargins, margins);
        QFETCH(bool, increments);
        QFETCH(ui::Mode, mode);
        const QRect whole(QPoint(0, 0), screen);
        const ui::ScreenReport report{whole, whole.adjusted(0, 0, 0, -panel), systemFactor,
                                      [margins](double) { return margins; }, increments};
        const ui::ScreenFit fit = ui::fitWindow(report, {979, 675}, {19, 15}, mode);
        QTEST(fit.factor, "factor");
        QTEST(fit.fullScreen, "fullScreen");
        QTEST(fit.frame, "frame");
        QTEST(fit.position, "position");
    }

    // A second screen to the right of the first, with its panel at the top:
    // the frame moves down under the panel, and the position stays on that
    // screen.
    void keepsToTheScreenItOpensOn()
    {
        const ui::ScreenReport report{{1920, 0, 1366, 768}, {1920, 32, 1366, 736}, 1.0, openbox};
        const ui::ScreenFit fit = ui::fitWindow(report, {979, 675}, {19, 15});
        QCOMPARE(fit.factor, 1.0);
        QCOMPARE(fit.frame, QRect(1939, 32, 981, 700));
        QCOMPARE(fit.position, QPoint(1939, 32));
    }

    // A laptop beside a monitor on one X screen of 3286 x 1080, the panel a
    // dock on the primary: its strut reaches from the X screen's bottom edge
    // over the primary's stretch of it. The primary's free area leaves the
    // panel out, the other monitor's does not, and the window fits the
    // primary's free area.
    void twoMonitors_data()
    {
        QTest::addColumn<QRect>("primary");
        QTest::addColumn<double>("systemFactor");
        QTest::addColumn<ui::FrameMargins>("margins");
        QTest::addColumn<ui::Strut>("panel");
        QTest::addColumn<QRect>("freeArea");
        QTest::addColumn<QRect>("othersFreeArea");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("position");
        ui::Strut onMonitor;
        onMonitor.bottom = 72, onMonitor.bottomStartX = 1366, onMonitor.bottomEndX = 3285;
        QTest::newRow("the monitor primary at 150 %")
            << QRect(1366, 0, 1920, 1080) << 1.5 << ui::FrameMargins{1, 26, 1, 5} << onMonitor
            << QRect(1366, 0, 1920, 1008) << QRect(0, 0, 1366, 768) << 1.4375 << QRect(1393, 7, 1409, 1001)
            << QPoint(1385, 5);
        // The laptop's panel ends 60 px above its bottom, 372 px above the X screen's.
        ui::Strut onLaptop;
        onLaptop.bottom = 372, onLaptop.bottomStartX = 0, onLaptop.bottomEndX = 1365;
        QTest::newRow("the laptop primary at 125 %")
            << QRect(0, 0, 1366, 768) << 1.25 << ui::FrameMargins{1, 22, 1, 5} << onLaptop << QRect(0, 0, 1366, 708)
            << QRect(1366, 0, 1920, 1080) << 1.0 << QRect(19, 6, 981, 702) << QPoint(19, 6);
    }

    void twoMonitors()
    {
        QFETCH(QRect, primary);
        QFETCH(double, systemFactor);
        QFETCH(ui::FrameMargins, margins);
        QFETCH(ui::Strut, panel);
        const QSize root(3286, 1080);
        const QRect other = primary.x() == 0 ? QRect(1366, 0, 1920, 1080) : QRect(0, 0, 1366, 768);
        const QRect free = ui::freeArea(primary, root, {panel});
        QTEST(free, "freeArea");
        QTEST(ui::freeArea(other, root, {panel}), "othersFreeArea");
        const ui::ScreenReport report{primary, free, systemFactor, [margins](double) { return margins; }, true};
        const ui::ScreenFit fit = ui::fitWindow(report, {979, 675}, {19, 15});
        QTEST(fit.factor, "factor");
        QVERIFY(!fit.fullScreen);
        QTEST(fit.frame, "frame");
        QTEST(fit.position, "position");
    }

    // Struts as docks set them: the twelve values of _NET_WM_STRUT_PARTIAL,
    // or _NET_WM_STRUT's four along a whole edge; a band that would cover a
    // whole monitor belongs to a dock on its neighbour.
    void readsStruts_data()
    {
        QTest::addColumn<QList<uint>>("values");
        QTest::addColumn<QRect>("monitor");
        QTest::addColumn<QRect>("freeArea");
        const QList<uint> leftOnLaptop{48, 0, 0, 0, 0, 767, 0, 0, 0, 0, 0, 0};
        QTest::newRow("a left panel on the laptop")
            << leftOnLaptop << QRect(0, 0, 1366, 768) << QRect(48, 0, 1318, 768);
        QTest::newRow("a left panel on the laptop, the monitor")
            << leftOnLaptop << QRect(1366, 0, 1920, 1080) << QRect(1366, 0, 1920, 1080);
        QTest::newRow("a top panel along the whole X screen")
            << QList<uint>{0, 0, 32, 0} << QRect(1366, 0, 1920, 1080) << QRect(1366, 32, 1920, 1048);
        QTest::newRow("a right panel on the monitor") << QList<uint>{0, 40, 0, 0, 0, 0, 0, 1079, 0, 0, 0, 0}
                                                      << QRect(1366, 0, 1920, 1080) << QRect(1366, 0, 1880, 1080);
        QTest::newRow("a band over the whole laptop, from a dock at the monitor's left edge")
            << QList<uint>{1414, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0} << QRect(0, 0, 1366, 768)
            << QRect(0, 0, 1366, 768);
        QTest::newRow("too few values") << QList<uint>{0, 0} << QRect(0, 0, 1366, 768) << QRect(0, 0, 1366, 768);
    }

    void readsStruts()
    {
        QFETCH(QList<uint>, values);
        QFETCH(QRect, monitor);
        const QSize root(3286, 1080);
        const ui::Strut strut = ui::strutFrom(std::vector<std::uint32_t>(values.begin(), values.end()), root);
        QTEST(ui::freeArea(monitor, root, {strut}), "freeArea");
    }

    // A browser's page is the screen, in its device pixels: the layout
    // without a frame in its middle, at the largest sixteenth up to the
    // page's pixel ratio that fits, below 1.0 on a narrow page.
    void centresTheLayoutInAPage_data()
    {
        QTest::addColumn<QSize>("page");  // in CSS pixels
        QTest::addColumn<double>("pixelRatio");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("a laptop's browser, room for 1.0") << QSize(1366, 900) << 1.0 << 1.0 << QRect(193, 112, 979, 675)
                                                          << QPoint(193, 112);
        QTest::newRow("a laptop's browser, 625 high") << QSize(1366, 625) << 1.0 << 0.875 << QRect(254, 17, 857, 591)
                                                      << QPoint(254, 17);
        QTest::newRow("a tablet in portrait") << QSize(768, 1024) << 1.0 << 0.75 << QRect(17, 259, 734, 506)
                                              << QPoint(17, 259);
        QTest::newRow("an iPad in landscape") << QSize(1024, 768) << 2.0 << 2.0 << QRect(46, 94, 1958, 1350)
                                              << QPoint(23, 47);
        QTest::newRow("an iPad in portrait") << QSize(768, 1024) << 2.0 << 1.5625 << QRect(3, 495, 1530, 1055)
                                             << QPoint(2, 317);
    }

    void centresTheLayoutInAPage()
    {
        QFETCH(QSize, page);
        QFETCH(double, pixelRatio);
        const QRect screen(QPoint(0, 0), page * pixelRatio);
        const ui::ScreenReport report{screen, screen, pixelRatio, [](double) { return ui::FrameMargins{}; }};
        const ui::ScreenFit fit = ui::fitWindow(report, {979, 675}, {19, 15}, ui::Mode::page);
        QTEST(fit.factor, "factor");
        QVERIFY(!fit.fullScreen);
        QTEST(fit.frame, "frame");
        QTEST(fit.position, "position");
    }

    // Where the frame scales with the factor (a decoration the program draws
    // itself), each step down is tried with its own frame: 40 pixels at 1.25
    // leave 1.1875 as the largest that fits 900 - 40, moved up to its bottom.
    void triesEachFactorWithItsOwnFrame()
    {
        const auto drawnFrame = [](double f) {
            const int side = static_cast<int>(std::lround(4 * f));
            return ui::FrameMargins{side, static_cast<int>(std::lround(32 * f)), side, side};
        };
        const ui::ScreenReport report{{0, 0, 1600, 900}, {0, 0, 1600, 860}, 1.25, drawnFrame};
        const ui::ScreenFit fit = ui::fitWindow(report, {979, 675}, {19, 15});
        QCOMPARE(fit.factor, 1.1875);
        QCOMPARE(fit.frame, QRect(23, 15, 1173, 845));
    }
};

QTEST_GUILESS_MAIN(ScreenFitTest)
#include "test_screen_fit.moc"
