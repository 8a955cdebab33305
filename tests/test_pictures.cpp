// SPDX-License-Identifier: LicenseRef-Zahlomat
// The run-time layer's pictures: the JPEG loader's crop against a full
// decode, its colour models, hostile files, the BMP checks, and files that
// cannot be opened.
#include <QBuffer>
#include <QDir>
#include <QTest>
#include <QTransform>

#include "runtime/Pictures.h"
#include "support/Folder.h"
#include "tools/HostileJpegs.h"
#include "tools/JpegWriter.h"

// The colours column below stores this enum in a QVariant, which needs it known to Qt's meta-type
// system. The macro has to stand outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(tools::JpegColours)

namespace {
// The size most tests ask the loader for. The expectations below write 960 and 660 out again, so a
// change here has to be made there too.
const QSize visible(960, 660);
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    // The sizes surround 960 x 660: larger both ways, too low in one direction, an exact fit, one
    // pixel over in each direction, and smaller than the area altogether.
    void jpegLoaderCropsExactly_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("progressive");
        QTest::newRow("1200x800 baseline") << 1200 << 800 << false;
        QTest::newRow("1200x800 progressive") << 1200 << 800 << true;
        QTest::newRow("2000x700 baseline") << 2000 << 700 << false;
        QTest::newRow("960x660 exactly") << 960 << 660 << false;
        QTest::newRow("961x661") << 961 << 661 << false;
        QTest::newRow("960x600") << 960 << 600 << false;
        QTest::newRow("small") << 64 << 48 << true;
    }
    // The same bytes are decoded twice, once at the picture's full size and once at the visible
    // size. JPEG losses are then alike on both sides, and the pixels can be compared without a
    // tolerance.
    void jpegLoaderCropsExactly()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, progressive);
        const QByteArray data = tools::encodeJpeg(tools::testPattern(width, height), {progressive});
        const runtime::LoadedPicture whole = runtime::decodeJpeg(data, QSize(width, height));
        const runtime::LoadedPicture part = runtime::decodeJpeg(data, visible);
        QCOMPARE(whole.status, runtime::LoadStatus::Loaded);
        QCOMPARE(part.status, runtime::LoadStatus::Loaded);
        // A picture is cut but neither scaled nor padded: 2000 x 700 gives 960 x 660, while 960 x
        // 600 and 64 x 48 keep their size.
        const QSize expected(std::min(width, 960), std::min(height, 660));
        QCOMPARE(part.image.size(), expected);
        // The shown pixels equal those of a full decode, at the corners and in the last column.
        QCOMPARE(part.image, whole.image.copy(QRect(QPoint(0, 0), expected)));
    }

    void jpegLoaderColourModels_data()
    {
        QTest::addColumn<tools::JpegColours>("colours");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("rgb") << tools::JpegColours::Rgb << QColor(200, 40, 60);
        // qGray weighs red, green and blue 11:16:5, so (200 * 11 + 40 * 16 + 60 * 5) / 32 makes a
        // grey of 98 in all three channels.
        QTest::newRow("grey") << tools::JpegColours::Grey
                              << QColor(qGray(200, 40, 60), qGray(200, 40, 60), qGray(200, 40, 60));
        QTest::newRow("adobe cmyk") << tools::JpegColours::AdobeCmyk << QColor(200, 40, 60);
    }
    void jpegLoaderColourModels()
    {
        QFETCH(tools::JpegColours, colours);
        QFETCH(QColor, expected);
        QImage image(48, 32, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 60));
        const auto loaded = runtime::decodeJpeg(tools::encodeJpeg(image, {false, colours, 100}), visible);
        QCOMPARE(loaded.status, runtime::LoadStatus::Loaded);
        // The image has one flat colour, so one pixel can stand for it. The tolerance of 3 leaves
        // room for rounding in the colour conversions.
        const QColor middle = loaded.image.pixelColor(24, 16);
        QVERIFY2(coloursClose(middle, expected, 3), qPrintable(middle.name()));
    }

    void hostileJpegsFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("loads");
        const QByteArray good = tools::encodeJpeg(tools::testPattern(320, 240));
        const QByteArray noise = tools::randomBytes(5000);
        QTest::newRow("truncated keeps what was decoded") << tools::truncatedJpeg(good) << true;
        // The first 200 bytes must not count as a picture, unlike the truncated row above, which
        // still loads.
        QTest::newRow("header only") << good.left(200) << false;
        QTest::newRow("random bytes") << noise << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("65000 x 65000 progressive") << tools::jpegWithHugeFrame() << false;
        QTest::newRow("thousands of scans") << tools::jpegWithThousandsOfScans() << false;
        // A broken EXIF marker leaves the photo as it is stored.
        QTest::newRow("truncated EXIF") << tools::jpegWithBrokenExif(tools::BrokenExif::Truncated) << true;
        QTest::newRow("looping EXIF") << tools::jpegWithBrokenExif(tools::BrokenExif::Looping) << true;
        QTest::newRow("oversized EXIF") << tools::jpegWithBrokenExif(tools::BrokenExif::Oversized) << true;
    }
    void hostileJpegsFailCleanly()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, loads);
        const runtime::LoadedPicture picture = runtime::decodeJpeg(data, visible);
        QCOMPARE(picture.status == runtime::LoadStatus::Loaded, loads);
        // A failure has to give a null image together with an error text. Rows that load are
        // judged by their status alone.
        if (!loads) {
            QVERIFY(picture.image.isNull());
            QVERIFY(!picture.error.isEmpty());
        }
    }

    // 48 megapixels at 4:4:4, progressive: 288 MB of coefficients, more than
    // a fixed 256 MB cap would let through, and within what this machine has.
    void largeProgressivePhotoLoadsWhereItFits()
    {
        // 8000 x 6000 pixels, three components and two bytes a coefficient make the 288 million
        // bytes. With chroma halved both ways it would be 144 million, below the cap the test is
        // meant to exceed, so the 4:4:4 setting matters.
        QImage photo(8000, 6000, QImage::Format_RGB32);
        photo.fill(QColor(20, 120, 220));
        const QByteArray data = tools::encodeJpeg(photo, {true, tools::JpegColours::Rgb, 75, true});
        // Drops the source's 8000 x 6000 x 4 = 192 million bytes before the decode needs its own
        // memory.
        photo = QImage();
        const runtime::LoadedPicture loaded = runtime::decodeJpeg(data, visible);
        QVERIFY2(loaded.status == runtime::LoadStatus::Loaded, qPrintable(loaded.error));
        QCOMPARE(loaded.image.size(), QSize(960, 660));
        // The last pixel of the crop, so the decode must have filled the area right to its far
        // corner.
        QVERIFY(coloursClose(loaded.image.pixelColor(959, 659), QColor(20, 120, 220), 3));
    }

    // The photo stands upright as its EXIF orientation says, and only the part
    // that then shows is decoded: against the stored picture, turned and
    // mirrored by Qt's own transformations. 4:4:4, so that crops are exact.
    void photoStandsUprightAsItsOrientationSays_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("visible");
        for (int o = 1; o <= 8; ++o) {
            QTest::addRow("%d, whole", o) << o << QSize(960, 660);
            // 40 x 24 is smaller than both 96 x 64 and the turned 64 x 96, so it cuts in both
            // directions for all eight orientations.
            QTest::addRow("%d, the top-left 40 x 24", o) << o << QSize(40, 24);
        }
    }
    void photoStandsUprightAsItsOrientationSays()
    {
        QFETCH(int, orientation);
        // This local hides the file's constant of the same name; the decode below gets the row's
        // size.
        QFETCH(QSize, visible);
        const QImage pattern = tools::testPattern(96, 64);
        // The reference uses the same pattern and settings but passes no orientation, so turning
        // it afterwards shows what the loader should have produced.
        const runtime::LoadedPicture stored =
            runtime::decodeJpeg(tools::encodeJpeg(pattern, {false, tools::JpegColours::Rgb, 95, true}), QSize(96, 64));
        const runtime::LoadedPicture shown = runtime::decodeJpeg(
            tools::encodeJpeg(pattern, {false, tools::JpegColours::Rgb, 95, true, orientation}), visible);
        QCOMPARE(shown.status, runtime::LoadStatus::Loaded);
        const QImage& s = stored.image;
        const QImage expected = [&] {
            switch (orientation) {
            case 2: return s.mirrored(true, false);
            case 3: return s.mirrored(true, true);
            case 4: return s.mirrored(false, true);
            // Turning right and then mirroring left to right swaps x and y: stored pixel (95, 0)
            // lands at (0, 95). Case 7 does the same from a left turn, which brings (0, 0) to (63,
            // 95).
            case 5: return s.transformed(QTransform().rotate(90)).mirrored(true, false);
            case 6: return s.transformed(QTransform().rotate(90));
            case 7: return s.transformed(QTransform().rotate(270)).mirrored(true, false);
            case 8: return s.transformed(QTransform().rotate(270));
            default: return s;
            }
        }();
        // The limit applies after turning: orientation 6 makes 64 x 96, which 960 x 660 leaves
        // whole and 40 x 24 cuts to 40 x 24.
        const QRect top(QPoint(0, 0), visible.boundedTo(expected.size()));
        QCOMPARE(shown.image.size(), top.size());
        // QImages of different formats compare unequal even where their colours agree, so both
        // sides are brought to one format.
        QCOMPARE(shown.image.convertToFormat(QImage::Format_RGB32),
                 expected.copy(top).convertToFormat(QImage::Format_RGB32));
    }

    void bitmapsAreCheckedAgainstTheirHeader_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("loads");
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QByteArray good;
        {
            QBuffer buffer(&good);
            buffer.open(QIODevice::WriteOnly);
            logo.save(&buffer, "BMP");
        }
        QByteArray huge = good;
        // The BMP header holds width at byte 18 and height at byte 22, low byte first: 0x88, 0x13
        // is 0x1388 = 5000. The higher bytes are already zero, since 120 and 40 fit in one byte.
        huge[18] = char(0x88);
        huge[19] = char(0x13); // width 5000 in a tiny file
        huge[22] = char(0x88);
        huge[23] = char(0x13);
        QTest::newRow("good") << good << true;
        // Unlike a truncated JPEG, a bitmap with missing pixel bytes is refused whole.
        QTest::newRow("truncated pixel data") << good.left(good.size() - 100) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("huge header") << huge.left(200) << false;
        QTest::newRow("not a bmp") << QByteArray("GIF89a....................................") << false;
    }
    void bitmapsAreCheckedAgainstTheirHeader()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, loads);
        const runtime::LoadedPicture picture = runtime::decodeBitmap(data);
        QCOMPARE(picture.status == runtime::LoadStatus::Loaded, loads);
        QCOMPARE(picture.image.isNull(), !loads);
    }

    void filesThatAreNoRegularFilesCannotBeOpened()
    {
        TempFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("ferien.jpg")));
        // Where pipes do not exist, these two names are simply missing, and a missing file gives
        // the same CannotOpen, so the checks below hold on both kinds of system. Where they do
        // exist, a plain blocking open for reading would hang here, as nothing writes to them.
        if (fifosExist) {
            QVERIFY(makeFifo("pipe.jpg"));
            QVERIFY(makeFifo("quox.bmp"));
        }
        QCOMPARE(runtime::loadPicture("ferien.jpg", visible).status, runtime::LoadStatus::CannotOpen);
        QCOMPARE(runtime::loadPicture("pipe.jpg", visible).status, runtime::LoadStatus::CannotOpen);
        QCOMPARE(runtime::loadPicture("fehlt.jpg", visible).status, runtime::LoadStatus::CannotOpen);
        QCOMPARE(runtime::loadBitmap("quox.bmp").status, runtime::LoadStatus::CannotOpen);
        // A regular file that opens but holds no JPEG gives Failed, which keeps unreadable content
        // apart from a file that cannot be opened.
        folder.file("kaputt.jpg", "kein jpeg");
        QCOMPARE(runtime::loadPicture("kaputt.jpg", visible).status, runtime::LoadStatus::Failed);
    }
};

// No GUI application is created. QImage works without one, but a test added here cannot use
// QPixmap or widgets.
QTEST_GUILESS_MAIN(PicturesTest)
#include "test_pictures.moc"
