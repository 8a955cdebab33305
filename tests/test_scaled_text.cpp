// SPDX-License-Identifier: LicenseRef-Zahlomat
// Text at a scale between whole factors, in a real X window: each caption on
// the screen is drawn at the screen's resolution, not drawn at 1.0 and
// enlarged.
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

#include "support/GameWindow.h"

namespace {

constexpr double factor = 1.4375;

// The control as it shows on the X screen, in device pixels.
QImage onScreen(QWidget* control)
{
    const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    shot.setDevicePixelRatio(1);
    return shot.convertToFormat(QImage::Format_RGB32);
}

// The control drawn by Qt at 1.0 and enlarged pixel by pixel to the size of
// the screen's copy: what text looks like where it is not drawn at the
// screen's resolution.
QImage enlarged(QWidget* control, QSize size)
{
    QImage atOne(control->size(), QImage::Format_RGB32);
    control->render(&atOne);
    return atOne.scaled(size);
}

// The share of neighbouring rows and columns that repeat each other, among
// those that are not of one colour. Enlarging by a factor between 1 and 2
// repeats a line in every 1 - 1 / factor; text drawn at the device's
// resolution hardly ever does.
double repeatedLines(const QImage& image)
{
    const auto line = [&](bool column, int i) {
        QList<QRgb> pixels;
        const int length = column ? image.height() : image.width();
        for (int j = 0; j < length; ++j)
            pixels.append(column ? image.pixel(i, j) : image.pixel(j, i));
        return pixels;
    };
    int repeated = 0, lines = 0;
    for (const bool column : {true, false}) {
        const int count = column ? image.width() : image.height();
        for (int i = 0; i + 1 < count; ++i) {
            const QList<QRgb> here = line(column, i);
            if (std::all_of(here.begin(), here.end(), [&](QRgb p) { return p == here.front(); }))
                continue;
            ++lines;
            repeated += here == line(column, i + 1);
        }
    }
    return double(repeated) / lines;
}

} // namespace

class ScaledTextTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GameWindow> window;

private slots:
    void initTestCase()
    {
        window = std::make_unique<GameWindow>();
        GameWindow& f = *window;
        f->move(0, 0);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*f));
        QTest::qWait(300); // the X server shows the last paint
    }

    void cleanupTestCase() { window.reset(); }

    void captionsAreDrawnAtTheScreensResolution_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("title") << QStringLiteral("Titel2L");
        QTest::newRow("range label") << QStringLiteral("ZahlbereichsL");
        QTest::newRow("success counter") << QStringLiteral("PlusL");
    }

    void captionsAreDrawnAtTheScreensResolution()
    {
        QFETCH(QString, control);
        QWidget* c = window->control(control);
        QCOMPARE(c->devicePixelRatioF(), factor);
        const QImage shown = onScreen(c);
        const double onTheScreen = repeatedLines(shown);
        const double atOne = repeatedLines(enlarged(c, shown.size()));
        qInfo("%s: %.3f of its lines repeated on the screen, %.3f drawn at 1.0 and enlarged", qPrintable(control),
              onTheScreen, atOne);
        QVERIFY(atOne > 0.2);
        QVERIFY(onTheScreen < 0.05);
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray::number(factor));
    QApplication app(argc, argv);
    ScaledTextTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_scaled_text.moc"
