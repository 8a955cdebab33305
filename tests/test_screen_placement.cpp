// SPDX-License-Identifier: LicenseRef-Zahlomat
// The rule's choice made the screens' scale, on two screens of the offscreen
// platform: a 1600 x 900 laptop at 150 % (where the layout fits at 1.3125)
// beside a projector that the user scaled to 75 %: the window's screen gets
// the chosen factor, and no screen keeps a factor below 1.0.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>

#include "ui/ScreenPlacement.h"

class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFactorBecomesTheScreensScale()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->devicePixelRatio(), 1.5);
        QCOMPARE(screens[1]->devicePixelRatio(), 0.75);

        ui::ScreenPlacement placement({979, 675}, {19, 15});
        const ui::ScreenFit& fit = placement.start();
        QCOMPARE(fit.factor, 1.3125);
        QVERIFY(!fit.fullScreen);
        QCOMPARE(fit.frame, QRect(25, 14, 1285, 886));
        QCOMPARE(screens[0]->devicePixelRatio(), 1.3125);
        QCOMPARE(screens[1]->devicePixelRatio(), 1.0);

        QWidget window;
        window.resize(979, 675);
        placement.show(window);
        QCOMPARE(window.screen(), screens[0]);
        QCOMPARE(window.devicePixelRatioF(), 1.3125);
        QCOMPARE(window.pos(), fit.position);
    }
};

int main(int argc, char** argv)
{
    // The platform's options are separated by colons: the file is named
    // without a drive letter, from the folder it lies in.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QFile config(QStringLiteral("screens.json"));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1600, "height": 900, "logicalDpi": 144, "logicalBaseDpi": 96},
        {"name": "projector", "x": 1600, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96}
    ]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    qunsetenv("QT_FONT_DPI"); // the laptop's own dpi sets its scale
    QApplication app(argc, argv);
    // The user's own scale for the projector, as QT_SCREEN_SCALE_FACTORS
    // gives it; set here, because Qt 6.8's offscreen platform makes its
    // screens anew after reading the variable, at the factor of their dpi.
    if (QGuiApplication::screens().size() == 2)
        QHighDpiScaling::setScreenFactor(QGuiApplication::screens().at(1), 0.75);
    ScreenPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_screen_placement.moc"
