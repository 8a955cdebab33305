// SPDX-License-Identifier: LicenseRef-Zahlomat
// The picture board in the window: the folder scanned at creation, the photo
// and the logos loaded at activation, the 36 tiles uncovered and covered
// again, and the decoration each random number gives a tile.
#include <QDir>
#include <QFontMetrics>
#include <algorithm>
#include <QTest>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <thread>

#include "support/Folder.h"
#include "support/GameWindow.h"
#include "tools/JpegWriter.h"
#include "ui/Look.h"

using namespace ui::colors;

class PictureBoardTest : public QObject {
    Q_OBJECT
private slots:
    void chosenPhotoHasItsTitle_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("title");
        QTest::newRow("CR LF") << QByteArray("Am Rhein\r\nzweite Zeile") << "Am Rhein";
        QTest::newRow("windows-1252") << QByteArray("\x84"
                                                    "Br\xFC"
                                                    "cke\x93")
                                      << QString::fromUtf8("„Brücke“");
    }
    void chosenPhotoHasItsTitle()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, title);
        TempFolder folder;
        folder.photo("bild.jpg");
        folder.file("bild.txt", contents);
        GameWindow f;
        QCOMPARE(f.FotoAnzahl(), 1);
        QCOMPARE(f.Fotos(1).Titel, title);
    }

    // Each demo title fits the finale's title panel whole, and keeps letters
    // beyond ASCII so that the Windows-1252 path is played.
    void demoTitlesFitTheTitlePanel()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(ZAHLOMAT_DEMO_DIR)));
        GameWindow f;
        QDir::setCurrent(before);
        QCOMPARE(f.FotoAnzahl(), 6);
        const QFontMetrics metrics(f.jpgTitelP()->font());
        for (int i = 1; i <= f.FotoAnzahl(); ++i) {
            const QString& title = f.Fotos(i).Titel;
            QVERIFY2(metrics.horizontalAdvance(title) <= f.jpgTitelP()->contentsRect().width(), qPrintable(title));
            QVERIFY2(std::any_of(title.begin(), title.end(), [](QChar c) { return c.unicode() > 127; }),
                     qPrintable(title));
        }
    }

    void scanTakesEveryMatchingEntry()
    {
        TempFolder folder;
        folder.photo("WALD.JPG");
        folder.file("WALD.txt", "Wald");
        folder.photo("See.Jpg");
        folder.file("See.txt", "See\r\n");
        folder.photo("ohne.jpg");
        folder.file("bild.jpeg", "x");
        folder.file("notiz.txt", "x");
        QVERIFY(QDir().mkdir(QStringLiteral("ferien.jpg")));
        if (fifosExist) {
            QVERIFY(makeFifo("pipe.jpg"));
            QVERIFY(makeFifo("pipe.txt"));
        }
        GameWindow f;
        QCOMPARE(f.FotoAnzahl(), fifosExist ? 5 : 4);
        QMap<QByteArray, QString> titles;
        for (int i = 1; i <= f.FotoAnzahl(); ++i)
            titles[f.Fotos(i).Name] = f.Fotos(i).Titel;
        QList<QByteArray> names{"See.Jpg", "WALD.JPG", "ferien.jpg", "ohne.jpg"};
        if (fifosExist)
            names.append("pipe.jpg");
        QCOMPARE(titles.keys(), names);
        QCOMPARE(titles["WALD.JPG"], QStringLiteral("Wald"));
        QCOMPARE(titles["See.Jpg"], QStringLiteral("See"));
        QCOMPARE(titles["ohne.jpg"], QString());
        QCOMPARE(titles["pipe.jpg"], QString()); // a pipe as title file gives the empty title
        QVERIFY(f.FotoNr() >= 1 && f.FotoNr() <= f.FotoAnzahl());
    }

    // Names are UTF-8 on every system (Windows' UTF-16 names converted);
    // titles stay Windows-1252.
    void photoNamedOutsideWindows1252ShowsWithItsTitle()
    {
        TempFolder folder;
        const QByteArray name = QStringLiteral(u"Łódź.jpg").toUtf8();
        folder.photo(name, 64, 48, QColor(200, 30, 30));
        folder.file(QStringLiteral(u"Łódź.txt").toUtf8(), "Altstadt im M\xe4rz\r\n");
        folder.logos();
        GameWindow f;
        QCOMPARE(f.FotoAnzahl(), 1);
        QCOMPARE(f.Fotos(1).Name, name);
        QCOMPARE(f.Fotos(1).Titel, QStringLiteral(u"Altstadt im März"));
        f.waitForPhoto();
        QVERIFY(f.reporter.messages.isEmpty());
        QVERIFY(f.KorrekturL()->caption().isEmpty()); // no "nicht gefunden!"
    }

    void scanTakesAtMostFifty()
    {
        TempFolder folder;
        for (int i = 0; i < 60; ++i)
            folder.file(QByteArray("f") + QByteArray::number(i) + ".jpg", "x");
        GameWindow f;
        QCOMPARE(f.FotoAnzahl(), 50);
        QSet<QByteArray> names;
        for (int i = 1; i <= 50; ++i)
            names.insert(f.Fotos(i).Name);
        QCOMPARE(names.size(), 50);
    }

    void emptyFolderShowsNoPhotoButMakesTheTiles()
    {
        TempFolder folder;
        GameWindow f;
        QCOMPARE(f.FotoAnzahl(), 0);
        QCOMPARE(f.FotoNr(), 0);
        QVERIFY(f.jpg()->picture().isNull());
        QVERIFY(f.Bild1().isNull() && f.Bild2().isNull());
        QCOMPARE(int(f.KachelnZaehlen()), 26);
        QCOMPARE(f.KorrekturL()->caption(), QStringLiteral("quox.bmp nicht gefunden!"));
    }

    void chosenPhotoIsShownAndLogosLoaded()
    {
        TempFolder folder;
        folder.photo("bild.jpg", 1200, 800);
        folder.logos();
        GameWindow f;
        f.waitForPhoto();
        QCOMPARE(f.FotoNr(), 1);
        QCOMPARE(f.jpg()->picture().size(), QSize(960, 660));
        QCOMPARE(f.Bild1().size(), QSize(120, 40));
        QCOMPARE(f.Bild2().size(), QSize(120, 40));
    }

    // A decode that ends before the window is shown: its picture reaches the
    // window all the same, at the activation, not only at the first right answer.
    void photoDecodedBeforeTheActivationIsShown()
    {
        TempFolder folder;
        folder.photo("bild.jpg", 1200, 800);
        RecordingSound sound;
        RecordingReporter reporter;
        std::atomic<int> decoded{0};
        app::TZahlomatF w(app::Services{&sound, &reporter, {{}, [&decoded] { ++decoded; }}});
        const WindowProbe probe(w);
        QTRY_VERIFY(decoded > 0); // and its call to show the picture has come, with nothing opened yet
        QVERIFY(probe.jpg()->picture().isNull());
        w.show();
        QTRY_COMPARE(probe.jpg()->picture().size(), QSize(960, 660));
        QCOMPARE(probe.FotoNr(), 1);
    }

    void vanishedPhotoLeavesThePictureEmpty()
    {
        TempFolder folder;
        folder.photo("weg.jpg");
        folder.file("weg.txt", "Titel bleibt");
        std::atomic<int> decoded{0};
        RecordingSound sound;
        RecordingReporter reporter;
        app::TZahlomatF w(app::Services{&sound, &reporter, {{}, [&decoded] { ++decoded; }}});
        const WindowProbe probe(w);
        // Gone after the decode ahead has read it: what was read is not shown.
        QVERIFY(QTest::qWaitFor([&] { return decoded == 1; }, 10000));
        QVERIFY(QFile::remove(QStringLiteral("weg.jpg")));
        w.show();
        QCoreApplication::processEvents();
        QCOMPARE(probe.FotoNr(), 1);
        QVERIFY(probe.jpg()->picture().isNull());
        QCOMPARE(probe.Fotos(1).Titel, QStringLiteral("Titel bleibt"));
        // Told at once, at the activation; the logos' messages follow after the first frame.
        QCOMPARE(probe.KorrekturL()->caption(), QStringLiteral("weg.jpg nicht gefunden!"));
        QTRY_COMPARE(probe.KorrekturL()->caption(), QStringLiteral("quox.bmp nicht gefunden!"));
    }

    // The photo is decoded ahead while the window is built; whatever the
    // activation then draws, and whatever happened to the file meanwhile,
    // the picture shown is the drawn photo as the file holds it at activation.
    // The creation foresees the draw with the seed of the clock; the rows draw
    // both photos at the activation, so that in every run one row takes the
    // picture decoded ahead and the other loads anew.
    void photoDecodedAheadIsTheOneDrawn_data()
    {
        QTest::addColumn<int>("fotoNr");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("the first") << 1 << false;
        QTest::newRow("the second") << 2 << false;
        QTest::newRow("the first, replaced after it was read") << 1 << true;
        QTest::newRow("the second, replaced after it was read") << 2 << true;
    }
    void photoDecodedAheadIsTheOneDrawn()
    {
        QFETCH(int, fotoNr);
        QFETCH(bool, replaced);
        TempFolder folder;
        folder.photo("a.jpg", 64, 48, QColor(200, 30, 30));
        folder.photo("b.jpg", 64, 48, QColor(30, 30, 200));
        std::atomic<int> decoded{0};
        RecordingSound sound;
        RecordingReporter reporter;
        ScriptableDraws draws;
        app::TZahlomatF w(app::Services{&sound, &reporter, {{}, [&decoded] { ++decoded; }}, nullptr, &draws});
        const WindowProbe probe(w);
        QVERIFY(QTest::qWaitFor([&] { return decoded == 1; }, 10000)); // the photo foreseen has been read
        if (replaced) {
            for (const char* name : {"a.jpg", "b.jpg"}) {
                folder.photo("new.jpg", 64, 48, Qt::green);
                std::error_code error;  // rename over an existing file, on Windows too
                std::filesystem::rename("new.jpg", name, error);
                QVERIFY(!error);
            }
        }
        draws.script = {fotoNr - 1};
        w.show();
        QCoreApplication::processEvents();
        QCOMPARE(probe.FotoNr(), fotoNr);
        probe.KachelWechsel(true); // the first uncovered tile takes the photo
        const QColor shown = replaced             ? QColor(Qt::green)
            : probe.Fotos(fotoNr).Name == "a.jpg" ? QColor(200, 30, 30)
                                                  : QColor(30, 30, 200);
        const QColor pixel = probe.jpg()->picture().pixelColor(32, 24);
        QVERIFY2(coloursClose(pixel, shown, 7), qPrintable(pixel.name()));
    }

    // Nothing waits for the decode before the first frame; the first tile
    // uncovered takes the photo first, however slow its decode.
    void firstUncoveredTileShowsTheSlowPhoto()
    {
        TempFolder folder;
        folder.photo("langsam.jpg", 64, 48, QColor(200, 30, 30));
        folder.logos();
        std::atomic<bool> held{true};
        RecordingSound sound;
        RecordingReporter reporter;
        app::TZahlomatF w(app::Services{&sound,
                              &reporter,
                              {[&held] {
                                   while (held)
                                       QThread::msleep(5);
                               },
                               {}}});
        const WindowProbe probe(w);
        w.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(probe.Kacheln(0));                // activated, the tiles shown
        QVERIFY(probe.jpg()->picture().isNull()); // the decode is still held back
        std::thread release([&held] {
            QThread::msleep(300);
            held = false;
        });
        probe.KachelWechsel(true);
        release.join();
        QVERIFY(coloursClose(probe.jpg()->picture().pixelColor(32, 24), QColor(200, 30, 30), 7));
    }

    // The first uncovered tile shows the photo as it stands upright: a photo
    // whose stored corners are red, green, blue and yellow shows the corner
    // that its orientation turns to the top left.
    void uncoveredTileShowsThePhotoUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QSize>("size");
        const QColor red(220, 20, 20), green(20, 200, 20), blue(20, 20, 220), yellow(230, 230, 20);
        QTest::newRow("1") << 1 << red << QSize(64, 48);
        QTest::newRow("2 mirrored") << 2 << green << QSize(64, 48);
        QTest::newRow("3 turned half") << 3 << yellow << QSize(64, 48);
        QTest::newRow("4 upside down") << 4 << blue << QSize(64, 48);
        QTest::newRow("5 transposed") << 5 << red << QSize(48, 64);
        QTest::newRow("6 turned right") << 6 << blue << QSize(48, 64);
        QTest::newRow("7 transversed") << 7 << yellow << QSize(48, 64);
        QTest::newRow("8 turned left") << 8 << green << QSize(48, 64);
    }
    void uncoveredTileShowsThePhotoUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QColor, topLeft);
        QFETCH(QSize, size);
        TempFolder folder;
        QImage corners(64, 48, QImage::Format_RGB32);
        QPainter painter(&corners);
        painter.fillRect(0, 0, 32, 24, QColor(220, 20, 20));
        painter.fillRect(32, 0, 32, 24, QColor(20, 200, 20));
        painter.fillRect(0, 24, 32, 24, QColor(20, 20, 220));
        painter.fillRect(32, 24, 32, 24, QColor(230, 230, 20));
        painter.end();
        QVERIFY(tools::writeJpeg(corners, "ecken.jpg", {false, tools::JpegColours::Rgb, 95, false, orientation}));
        GameWindow f;
        f.draws.script = {0}; // the first shown tile: 0, over the photo's top left
        f.KachelWechsel(true);
        QVERIFY(f.Kacheln(0)->isHidden());
        QCOMPARE(f.jpg()->picture().size(), size);
        const QColor shown = f.jpg()->picture().pixelColor(4, 4);
        QVERIFY2(coloursClose(shown, topLeft, 12), qPrintable(shown.name()));
    }

    void tilesAfterCreation()
    {
        GameWindow f;
        const int lefts[] = {1, 243, 485, 727};
        const int tops[] = {1, 75, 149, 223, 297, 371, 445, 519, 593};
        const QList<int> middle = {9, 10, 13, 14, 17, 18, 21, 22, 25, 26};
        QCOMPARE(int(f.KachelnZaehlen()), 26);
        for (int i = 0; i < 36; ++i) {
            ui::Panel* tile = f.Kacheln(i);
            QCOMPARE(tile->parentWidget(), f.GrafikP());
            QCOMPARE(tile->geometry(), QRect(lefts[i % 4], tops[i / 4], 242, 74));
            QCOMPARE(tile->isHidden(), middle.contains(i));
            QCOMPARE(ui::color(tile), clBlue);
            QCOMPARE(ui::fontColor(tile), clNavy);
            QCOMPARE(tile->font().pixelSize(), 13);
            QCOMPARE(f.KachelBilder(i)->parentWidget(), tile);
            QCOMPARE(f.KachelBilder(i)->geometry(), QRect(1, 1, 240, 72));
            QCOMPARE(tile->caption(), QString());
        }
    }

    void randomTileIsTheCthShownOne_data()
    {
        QTest::addColumn<int>("drawn"); // Random(26)
        QTest::addColumn<int>("tile");
        // The tenth shown tile in index order is 11, past the middle tiles 9 and 10.
        QTest::newRow("10th") << 9 << 11;
        QTest::newRow("15th") << 14 << 20;
        QTest::newRow("21st") << 20 << 30;
    }
    void randomTileIsTheCthShownOne()
    {
        QFETCH(int, drawn);
        QFETCH(int, tile);
        GameWindow f;
        f.draws.script = {drawn};
        QCOMPARE(f.ZufallsKachel(), tile);
    }

    void randomTileIsNeverAMiddleOne()
    {
        GameWindow f;
        const QList<int> middle = {9, 10, 13, 14, 17, 18, 21, 22, 25, 26};
        for (int i = 0; i < 500; ++i)
            QVERIFY(!middle.contains(f.ZufallsKachel()));
    }

    void wrongAnswersCoverTheLowestUncoveredOuterTile()
    {
        GameWindow f;
        f.KachelWechsel(false);
        QCOMPARE(int(f.KachelnZaehlen()), 26); // nothing to cover
        f.uncoverTile(3);
        f.uncoverTile(20);
        f.KachelWechsel(false);
        QVERIFY(!f.Kacheln(3)->isHidden());
        QCOMPARE(ui::color(f.Kacheln(3)), clMaroon);
        QVERIFY(f.Kacheln(20)->isHidden());
        f.KachelWechsel(false);
        QVERIFY(!f.Kacheln(20)->isHidden());
        f.KachelWechsel(false);
        QCOMPARE(int(f.KachelnZaehlen()), 26);
        f.uncoverTile(3);
        QCOMPARE(ui::color(f.Kacheln(3)), clMaroon); // maroon for good
    }

    void rightThenWrongCoversTheSameTileAgain()
    {
        GameWindow f(777);
        f.enter();
        f.draws.script = {9}; // the right answer uncovers the tenth shown tile: 11
        f.answer(QString::number(f.game().stand.Ergebnis));
        QVERIFY(f.Kacheln(11)->isHidden());
        QCOMPARE(int(f.KachelnZaehlen()), 25);
        QTest::keyClick(f.newB(), Qt::Key_Return);
        f.answer(QStringLiteral("x"));
        QVERIFY(!f.Kacheln(11)->isHidden());
        QCOMPARE(ui::color(f.Kacheln(11)), clMaroon);
    }

    void lastTileAndNoTile()
    {
        GameWindow f;
        for (int i = 1; i < 36; ++i)
            f.uncoverTile(i);
        QCOMPARE(f.ZufallsKachel(), 0);
        f.KachelWechsel(true);
        QVERIFY(f.Kacheln(0)->isHidden());
        QVERIFY(f.SchlussP()->isHidden());
        QCOMPARE(f.ZufallsKachel(), -1);
        f.KachelWechsel(true);
        QVERIFY(!f.SchlussP()->isHidden());
        QCOMPARE(int(f.KachelnZaehlen()), 0);
    }

    // Random(10) = r picks the decoration of the row's r.
    void decorationByRandomNumber_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<bool>("logos");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("logo"); // invalid: no logo drawn
        const QColor none;
        QTest::newRow("0: quox.bmp") << 0 << true << "" << clBlack << logoColour1;
        QTest::newRow("1: quoxx.bmp") << 1 << true << "" << clBlack << logoColour2;
        QTest::newRow("0: quox.bmp missing") << 0 << false << "" << clBlack << none;
        QTest::newRow("1: quoxx.bmp missing") << 1 << false << "" << clBlack << none;
        QTest::newRow("2: version") << 2 << true << "Morvex vi/mmiv v 1.3" << clBlack << none;
        QTest::newRow("3: freeware") << 3 << true << "freeware" << clBlack << none;
        QTest::newRow("4: tempo") << 4 << true << "Tempo: 7" << clFuchsia << none;
        QTest::newRow("5: tempo") << 5 << true << "Tempo: 7" << clFuchsia << none;
        QTest::newRow("6: maximum") << 6 << true << "Maximum: 345" << clLime << none;
        QTest::newRow("7: maximum") << 7 << true << "Maximum: 345" << clLime << none;
        QTest::newRow("8: kinds") << 8 << true << "Typ(en):  +  : " << clYellow << none;
        QTest::newRow("9: web address") << 9 << true << "www.zahlomat.example.org" << clBlack << none;
    }
    void decorationByRandomNumber()
    {
        QFETCH(int, r);
        QFETCH(bool, logos);
        QFETCH(QString, caption);
        QFETCH(QColor, ink);
        QFETCH(QColor, logo);
        TempFolder folder;
        if (logos)
            folder.logos();
        QImage expected;
        if (logo.isValid()) {
            expected = QImage(120, 40, QImage::Format_RGB32);
            expected.fill(logo);
        }
        GameWindow f;
        f.game().stand.Tempo = 7;
        f.game().stand.Obergrenze = 345;
        f.game().stand.TypenText = QStringLiteral("Typ(en):  +  : ");
        f.Kacheln(5)->setCaption(QStringLiteral("vorher")); // wiped by the decoration
        f.draws.script = {r};
        f.decorateTile(5);
        const ui::Panel* tile = f.Kacheln(5);
        QCOMPARE(tile->caption(), caption);
        QCOMPARE(ui::fontColor(tile), ink);
        QCOMPARE(ui::color(tile), clBlue);
        const QImage& drawn = f.KachelBilder(5)->drawn();
        QCOMPARE(drawn.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), expected);
    }
};

QTEST_MAIN(PictureBoardTest)
#include "test_picture_board.moc"
