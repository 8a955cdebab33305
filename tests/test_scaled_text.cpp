// SPDX-License-Identifier: LicenseRef-Zahlomat
// Text and tiles at a scale between whole factors, in a real X window: each
// caption on the screen is drawn at the screen's resolution, not drawn at
// 1.0 and enlarged, and every seam between two tiles is a grey and a white
// line of one device pixel each, with no blue between them.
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

// The colours met along a line of the picture, each with its run length.
QList<QPair<QRgb, int>> runs(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<QPair<QRgb, int>> found;
    for (int i = 0; i < count; ++i) {
        const QRgb pixel = image.pixel(from + i * step);
        if (!found.isEmpty() && found.back().first == pixel)
            ++found.back().second;
        else
            found.append({pixel, 1});
    }
    return found;
}

// Each seam met along the line, between two runs of the tiles' blue.
QStringList seamsBetweenBlue(const QList<QPair<QRgb, int>>& line)
{
    QStringList seams;
    int lastBlue = -1;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i].first != qRgb(0, 0, 255))
            continue;
        if (lastBlue >= 0 && i > lastBlue + 1) {
            QStringList seam;
            for (int j = lastBlue + 1; j < i; ++j)
                seam.append(QStringLiteral("%1x%2").arg(QColor(line[j].first).name()).arg(line[j].second));
            seams.append(seam.join(u' '));
        }
        lastBlue = i;
    }
    return seams;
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

    // Across the top and the bottom row of tiles, and down the left column,
    // which the work panel leaves uncovered: three and three seams across,
    // eight down.
    void everyTileSeamIsGreyAndWhite_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("seams");
        QTest::newRow("across the top row") << QPoint(0, 37) << QPoint(1, 0) << 3;
        QTest::newRow("across the bottom row") << QPoint(0, 629) << QPoint(1, 0) << 3;
        QTest::newRow("down the left column") << QPoint(100, 0) << QPoint(0, 1) << 8;
    }

    void everyTileSeamIsGreyAndWhite()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, step);
        QFETCH(int, seams);
        GameWindow& f = *window;
        const QImage shown = onScreen(f.GrafikP());
        const QPoint start = from * factor;
        const int length = step.x() ? shown.width() - start.x() : shown.height() - start.y();
        // The bevel's grey and white, one device pixel each at 1.4375.
        const QPalette palette = f.Kacheln(0)->palette();
        const QString seam =
            QStringLiteral("%1x1 %2x1").arg(palette.dark().color().name(), palette.light().color().name());
        QCOMPARE(seamsBetweenBlue(runs(shown, start, step, length)), QStringList(seams, seam));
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
