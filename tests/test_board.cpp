// The photo library and the tile board: the scan of the folder with its title
// files, the JPEG and BMP loaders against good and hostile files, and the
// tiles uncovered and covered again.
#include <QBuffer>
#include <QDir>
#include <QTest>
#include <sys/stat.h>

#include "board/Fotos.h"
#include "board/Kacheln.h"
#include "support/Fakes.h"
#include "tools/HostileJpegs.h"
#include "tools/JpegWriter.h"
#include "ui/Look.h"
#include "ui/Pictures.h"

using namespace ui::colors;

namespace {
const QSize sichtbar(960, 660);
} // namespace

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    void titleFileNames_data()
    {
        QTest::addColumn<QByteArray>("foto");
        QTest::addColumn<QByteArray>("titel");
        QTest::newRow("lower") << QByteArray("Rhein.jpg") << QByteArray("Rhein.txt");
        QTest::newRow("upper") << QByteArray("Burg.JPG") << QByteArray("Burg.txt");
        QTest::newRow("mixed, umlaut") << QByteArray("Br\xFC" "cke.JpG") << QByteArray("Br\xFC" "cke.txt");
        QTest::newRow("first occurrence") << QByteArray("a.jpg.jpg") << QByteArray("a.txt");
        QTest::newRow("no .jpg") << QByteArray("bild.jpeg") << QByteArray("BILD.JPEG.txt");
        QTest::newRow("WALD") << QByteArray("WALD.JPG") << QByteArray("WALD.txt");
        QTest::newRow("See") << QByteArray("See.Jpg") << QByteArray("See.txt");
    }
    void titleFileNames()
    {
        QFETCH(QByteArray, foto);
        QFETCH(QByteArray, titel);
        QCOMPARE(board::TitelDateiName(foto), titel);
    }

    void titleContents_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("titel");
        QTest::newRow("several lines") << QByteArray("Erste\nZweite\n") << "Erste";
        QTest::newRow("CR LF") << QByteArray("Erste\r\nZweite") << "Erste";
        QTest::newRow("CR inside") << QByteArray("Hal\rdenau") << "Haldenau";
        QTest::newRow("blanks kept") << QByteArray("  Rand  \n") << "  Rand  ";
        QTest::newRow("byte 26 ends") << QByteArray("Ende\x1A" "danach") << "Ende";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("starts with a line end") << QByteArray("\r\nText") << "";
        QTest::newRow("no line end") << QByteArray("Nur eine Zeile") << "Nur eine Zeile";
        QTest::newRow("windows-1252") << QByteArray("\x84" "Br\xFC" "cke\x93 \x80") << QString::fromUtf8("„Brücke“ €");
        QTest::newRow("300 bytes") << QByteArray(300, 'x') << QString(300, u'x');
        QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBFT") << QString::fromUtf8("ï»¿T");
    }
    void titleContents()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, titel);
        Ordner ordner;
        ordner.foto("bild.jpg");
        ordner.datei("bild.txt", inhalt);
        Fenster f;
        QCOMPARE(f->FotoAnzahl, 1);
        QCOMPARE(f->Fotos[1].Titel, titel);
    }

    void scanTakesEveryMatchingEntry()
    {
        Ordner ordner;
        ordner.foto("WALD.JPG");
        ordner.datei("WALD.txt", "Wald");
        ordner.foto("See.Jpg");
        ordner.datei("See.txt", "See\r\n");
        ordner.foto("ohne.jpg");
        ordner.datei("bild.jpeg", "x");
        ordner.datei("notiz.txt", "x");
        QVERIFY(QDir().mkdir(QStringLiteral("ferien.jpg")));
        QVERIFY(mkfifo("pipe.jpg", 0600) == 0);
        QVERIFY(mkfifo("pipe.txt", 0600) == 0);
        Fenster f;
        QCOMPARE(f->FotoAnzahl, 5);
        QMap<QByteArray, QString> titel;
        for (int i = 1; i <= f->FotoAnzahl; ++i)
            titel[f->Fotos[i].Name] = f->Fotos[i].Titel;
        QCOMPARE(titel.keys(), (QList<QByteArray>{"See.Jpg", "WALD.JPG", "ferien.jpg", "ohne.jpg", "pipe.jpg"}));
        QCOMPARE(titel["WALD.JPG"], QStringLiteral("Wald"));
        QCOMPARE(titel["See.Jpg"], QStringLiteral("See"));
        QCOMPARE(titel["ohne.jpg"], QString());
        QCOMPARE(titel["pipe.jpg"], QString());  // a pipe as title file gives the empty title
        QVERIFY(f->FotoNr >= 1 && f->FotoNr <= 5);
    }

    void scanTakesAtMostFifty()
    {
        Ordner ordner;
        for (int i = 0; i < 60; ++i)
            ordner.datei(QByteArray("f") + QByteArray::number(i) + ".jpg", "x");
        Fenster f;
        QCOMPARE(f->FotoAnzahl, 50);
        QSet<QByteArray> namen;
        for (int i = 1; i <= 50; ++i)
            namen.insert(f->Fotos[i].Name);
        QCOMPARE(namen.size(), 50);
    }

    void emptyFolderShowsNoPhotoButMakesTheTiles()
    {
        Ordner ordner;
        Fenster f;
        QCOMPARE(f->FotoAnzahl, 0);
        QCOMPARE(f->FotoNr, 0);
        QVERIFY(f->jpg->picture().isNull());
        QVERIFY(f->Bild1.isNull() && f->Bild2.isNull());
        QCOMPARE(int(f->KachelnZaehlen()), 26);
        QCOMPARE(f->KorrekturL->caption(), QStringLiteral("quox.bmp nicht gefunden!"));
    }

    void chosenPhotoIsShownAndLogosLoaded()
    {
        Ordner ordner;
        ordner.foto("bild.jpg", 1200, 800);
        ordner.logos();
        Fenster f;
        QCOMPARE(f->FotoNr, 1);
        QCOMPARE(f->jpg->picture().size(), QSize(960, 660));
        QCOMPARE(f->Bild1.size(), QSize(120, 40));
        QCOMPARE(f->Bild2.size(), QSize(120, 40));
    }

    void vanishedPhotoLeavesThePictureEmpty()
    {
        Ordner ordner;
        ordner.foto("weg.jpg");
        ordner.datei("weg.txt", "Titel bleibt");
        RecordingSound sound;
        RecordingReporter reporter;
        TZahlomatF w(Dienste{&sound, &reporter});
        w.Timer1->setEnabled(false);
        QVERIFY(QFile::remove(QStringLiteral("weg.jpg")));
        w.show();
        QCoreApplication::processEvents();
        QCOMPARE(w.FotoNr, 1);
        QVERIFY(w.jpg->picture().isNull());
        QCOMPARE(w.Fotos[1].Titel, QStringLiteral("Titel bleibt"));
    }

    // The photo is decoded ahead while the window is built; whatever the
    // activation then draws, and whatever happened to the file meanwhile,
    // the picture shown is the drawn photo as the file holds it at activation.
    void photoDecodedAheadIsTheOneDrawn_data()
    {
        QTest::addColumn<bool>("andersGezogen");
        QTest::addColumn<bool>("ersetzt");
        QTest::newRow("the draw foreseen") << false << false;
        QTest::newRow("another draw") << true << false;
        QTest::newRow("the file replaced meanwhile") << false << true;
    }
    void photoDecodedAheadIsTheOneDrawn()
    {
        QFETCH(bool, andersGezogen);
        QFETCH(bool, ersetzt);
        Ordner ordner;
        const QColor farben[] = {QColor(200, 30, 30), QColor(30, 30, 200)};
        ordner.foto("a.jpg", 64, 48, farben[0]);
        ordner.foto("b.jpg", 64, 48, farben[1]);
        RecordingSound sound;
        RecordingReporter reporter;
        TZahlomatF w(Dienste{&sound, &reporter});
        w.Timer1->setEnabled(false);
        ui::Random vorschau = w.Zufall;
        const int vorhergesehen = vorschau(2) + 1;
        if (andersGezogen) {
            const auto zieht = [](std::uint32_t seed) {
                ui::Random r;
                r.setSeed(seed);
                return r(2) + 1;
            };
            std::uint32_t seed = 1;
            while (zieht(seed) == vorhergesehen)  // a seed that draws the other photo
                ++seed;
            w.Zufall.setSeed(seed);
        }
        QColor erwartet;
        if (ersetzt) {
            const QByteArray name = w.Fotos[vorhergesehen].Name;
            QTest::qSleep(200);  // the worker has read the old file by now
            ordner.foto("neu.jpg", 64, 48, Qt::green);
            QVERIFY(std::rename("neu.jpg", name.constData()) == 0);
            erwartet = Qt::green;
        }
        w.show();
        QCoreApplication::processEvents();
        QCOMPARE(w.FotoNr == vorhergesehen, !andersGezogen);
        if (!ersetzt)
            erwartet = farben[w.Fotos[w.FotoNr].Name == "a.jpg" ? 0 : 1];
        const QColor gezeigt = w.jpg->picture().pixelColor(32, 24);
        QVERIFY2(farbeNahe(gezeigt, erwartet, 7), qPrintable(gezeigt.name()));
    }

    void jpegLoaderCropsExactly_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("progressiv");
        QTest::newRow("1200x800 baseline") << 1200 << 800 << false;
        QTest::newRow("1200x800 progressive") << 1200 << 800 << true;
        QTest::newRow("2000x700 baseline") << 2000 << 700 << false;
        QTest::newRow("960x660 exactly") << 960 << 660 << false;
        QTest::newRow("961x661") << 961 << 661 << false;
        QTest::newRow("960x600") << 960 << 600 << false;
        QTest::newRow("small") << 64 << 48 << true;
    }
    void jpegLoaderCropsExactly()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, progressiv);
        const QByteArray daten = tools::jpegKodieren(tools::testMuster(breite, hoehe), {progressiv});
        const ui::LoadedPicture ganz = ui::decodeJpeg(daten, QSize(breite, hoehe));
        const ui::LoadedPicture teil = ui::decodeJpeg(daten, sichtbar);
        QCOMPARE(ganz.status, ui::LoadStatus::Loaded);
        QCOMPARE(teil.status, ui::LoadStatus::Loaded);
        const QSize erwartet(std::min(breite, 960), std::min(hoehe, 660));
        QCOMPARE(teil.image.size(), erwartet);
        // The shown pixels equal those of a full decode, at the corners and in the last column.
        QCOMPARE(teil.image, ganz.image.copy(QRect(QPoint(0, 0), erwartet)));
    }

    void jpegLoaderColourModels_data()
    {
        QTest::addColumn<int>("farben");
        QTest::addColumn<QColor>("erwartet");
        QTest::newRow("rgb") << int(tools::JpegFarben::Rgb) << QColor(200, 40, 60);
        QTest::newRow("gray") << int(tools::JpegFarben::Grau) << QColor(qGray(200, 40, 60), qGray(200, 40, 60), qGray(200, 40, 60));
        QTest::newRow("adobe cmyk") << int(tools::JpegFarben::AdobeCmyk) << QColor(200, 40, 60);
    }
    void jpegLoaderColourModels()
    {
        QFETCH(int, farben);
        QFETCH(QColor, erwartet);
        QImage bild(48, 32, QImage::Format_RGB32);
        bild.fill(QColor(200, 40, 60));
        const auto geladen = ui::decodeJpeg(tools::jpegKodieren(bild, {false, tools::JpegFarben(farben), 100}), sichtbar);
        QCOMPARE(geladen.status, ui::LoadStatus::Loaded);
        const QColor mitte = geladen.image.pixelColor(24, 16);
        QVERIFY2(farbeNahe(mitte, erwartet, 3), qPrintable(mitte.name()));
    }

    void hostileJpegsFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("geladen");
        const QByteArray gut = tools::jpegKodieren(tools::testMuster(320, 240));
        const QByteArray zufall = tools::zufallsBytes(5000);
        QTest::newRow("truncated keeps what was decoded") << tools::abgeschnittenesJpeg(gut) << true;
        QTest::newRow("header only") << gut.left(200) << false;
        QTest::newRow("random bytes") << zufall << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("65000 x 65000 progressive") << tools::jpegMitRiesenrahmen() << false;
        QTest::newRow("thousands of scans") << tools::jpegMitTausendenScans() << false;
    }
    void hostileJpegsFailCleanly()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, geladen);
        const ui::LoadedPicture bild = ui::decodeJpeg(daten, sichtbar);
        QCOMPARE(bild.status == ui::LoadStatus::Loaded, geladen);
        if (!geladen) {
            QVERIFY(bild.image.isNull());
            QVERIFY(!bild.error.isEmpty());
        }
    }

    void bitmapsAreCheckedAgainstTheirHeader_data()
    {
        QTest::addColumn<QByteArray>("daten");
        QTest::addColumn<bool>("geladen");
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        QByteArray gut;
        {
            QBuffer puffer(&gut);
            puffer.open(QIODevice::WriteOnly);
            logo.save(&puffer, "BMP");
        }
        QByteArray gross = gut;
        gross[18] = char(0x88); gross[19] = char(0x13);  // width 5000 in a tiny file
        gross[22] = char(0x88); gross[23] = char(0x13);
        QTest::newRow("good") << gut << true;
        QTest::newRow("truncated pixel data") << gut.left(gut.size() - 100) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("huge header") << gross.left(200) << false;
        QTest::newRow("not a bmp") << QByteArray("GIF89a....................................") << false;
    }
    void bitmapsAreCheckedAgainstTheirHeader()
    {
        QFETCH(QByteArray, daten);
        QFETCH(bool, geladen);
        const ui::LoadedPicture bild = ui::decodeBitmap(daten);
        QCOMPARE(bild.status == ui::LoadStatus::Loaded, geladen);
        QCOMPARE(bild.image.isNull(), !geladen);
    }

    void filesThatAreNoRegularFilesCannotBeOpened()
    {
        Ordner ordner;
        QVERIFY(QDir().mkdir(QStringLiteral("ferien.jpg")));
        QVERIFY(mkfifo("pipe.jpg", 0600) == 0);
        QVERIFY(mkfifo("quox.bmp", 0600) == 0);
        QCOMPARE(ui::loadPicture("ferien.jpg", sichtbar).status, ui::LoadStatus::CannotOpen);
        QCOMPARE(ui::loadPicture("pipe.jpg", sichtbar).status, ui::LoadStatus::CannotOpen);
        QCOMPARE(ui::loadPicture("fehlt.jpg", sichtbar).status, ui::LoadStatus::CannotOpen);
        QCOMPARE(ui::loadBitmap("quox.bmp").status, ui::LoadStatus::CannotOpen);
        ordner.datei("kaputt.jpg", "kein jpeg");
        QCOMPARE(ui::loadPicture("kaputt.jpg", sichtbar).status, ui::LoadStatus::Failed);
    }

    void tilesAfterCreation()
    {
        Fenster f;
        QCOMPARE(int(f->KachelnZaehlen()), 26);
        for (int i = 0; i < 36; ++i) {
            QCOMPARE(f->Kacheln[i]->geometry(), QRect((i % 4) * 242 + 1, (i / 4) * 74 + 1, 242, 74));
            QCOMPARE(f->Kacheln[i]->isHidden(), board::istMittelKachel(i));
            QCOMPARE(ui::color(f->Kacheln[i]), clBlue);
            QCOMPARE(ui::fontColor(f->Kacheln[i]), clNavy);
            QCOMPARE(f->Kacheln[i]->font().pixelSize(), 13);
            QCOMPARE(f->KachelBilder[i]->geometry(), QRect(1, 1, 240, 72));
            QCOMPARE(f->Kacheln[i]->caption(), QString());
        }
        const QList<int> mitte = {9, 10, 13, 14, 17, 18, 21, 22, 25, 26};
        for (int i = 0; i < 36; ++i)
            QCOMPARE(board::istMittelKachel(i), mitte.contains(i));
        for (int i = 0; i < 500; ++i)
            QVERIFY(!board::istMittelKachel(f->ZufallsKachel()));
    }

    void randomTileIsTheCthShownOne()
    {
        Fenster f(777);
        ui::Random nachgespielt;
        nachgespielt.setSeed(f->Zufall.seed());
        const int c = nachgespielt(26) + 1;
        board::Sichtbar sichtbar{};
        for (int i = 0; i < 36; ++i)
            sichtbar[i] = !board::istMittelKachel(i);
        QCOMPARE(f->ZufallsKachel(), board::gezeigteKachel(sichtbar, c));
    }

    void wrongAnswersCoverTheLowestUncoveredOuterTile()
    {
        Fenster f;
        f->KachelWechsel(false);
        QCOMPARE(int(f->KachelnZaehlen()), 26);  // nothing to cover
        f->Kacheln[3]->hide();
        f->Kacheln[20]->hide();
        f->KachelWechsel(false);
        QVERIFY(!f->Kacheln[3]->isHidden());
        QCOMPARE(ui::color(f->Kacheln[3]), clMaroon);
        QVERIFY(f->Kacheln[20]->isHidden());
        f->KachelWechsel(false);
        QVERIFY(!f->Kacheln[20]->isHidden());
        f->KachelWechsel(false);
        QCOMPARE(int(f->KachelnZaehlen()), 26);
        f->Kacheln[3]->hide();
        QCOMPARE(ui::color(f->Kacheln[3]), clMaroon);  // maroon for good
    }

    void rightThenWrongCoversTheSameTileAgain()
    {
        Fenster f;
        f.enter();
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QCOMPARE(int(f->KachelnZaehlen()), 25);
        int frei = -1;
        for (int i = 0; i < 36; ++i)
            if (f->Kacheln[i]->isHidden() && !board::istMittelKachel(i))
                frei = i;
        QTest::keyClick(f->newB, Qt::Key_Return);
        f.antworten(QStringLiteral("x"));
        QVERIFY(!f->Kacheln[frei]->isHidden());
        QCOMPARE(ui::color(f->Kacheln[frei]), clMaroon);
    }

    void lastTileAndNoTile()
    {
        Fenster f;
        for (int i = 1; i < 36; ++i)
            f->Kacheln[i]->hide();
        QCOMPARE(f->ZufallsKachel(), 0);
        f->KachelWechsel(true);
        QVERIFY(f->Kacheln[0]->isHidden());
        QVERIFY(f->SchlussP->isHidden());
        QCOMPARE(f->ZufallsKachel(), -1);
        f->KachelWechsel(true);
        QVERIFY(!f->SchlussP->isHidden());
        QCOMPARE(int(f->KachelnZaehlen()), 0);
    }

    void decorationsByRandomNumber()
    {
        Ordner ordner;
        ordner.logos();
        Fenster f;
        f->Spiel.Tempo = 7;
        f->Spiel.Obergrenze = 345;
        f->Spiel.TypenText = QStringLiteral("Typ(en):  + ");
        QMap<QString, int> gesehen;
        for (int runde = 0; runde < 40; ++runde) {
            ui::Random vorher;
            vorher.setSeed(f->Zufall.seed());
            const int r = vorher(10);
            f->KachelBeschriften(5);
            const ui::Panel* k = f->Kacheln[5];
            const QImage& bild = f->KachelBilder[5]->drawn();
            switch (r) {
            case 0: case 1:
                QCOMPARE(bild, r == 0 ? f->Bild1 : f->Bild2);
                QCOMPARE(k->caption(), QString());
                break;
            case 2: QCOMPARE(k->caption(), QStringLiteral("Morvex vi/mmiv v 1.3")); break;
            case 3: QCOMPARE(k->caption(), QStringLiteral("freeware")); break;
            case 4: case 5:
                QCOMPARE(k->caption(), QStringLiteral("Tempo: 7"));
                QCOMPARE(ui::fontColor(k), clFuchsia);
                break;
            case 6: case 7:
                QCOMPARE(k->caption(), QStringLiteral("Maximum: 345"));
                QCOMPARE(ui::fontColor(k), clLime);
                break;
            case 8:
                QCOMPARE(k->caption(), f->Spiel.TypenText);
                QCOMPARE(ui::fontColor(k), clYellow);
                break;
            case 9: QVERIFY(k->caption().contains(QStringLiteral("zahlomat"))); break;
            }
            if (r >= 2)
                QVERIFY(bild.isNull());
            if (r == 2 || r == 3 || r == 9)
                QCOMPARE(ui::fontColor(k), clBlack);
            ++gesehen[QString::number(r)];
        }
        QVERIFY(gesehen.size() >= 8);
    }

    void missingLogoDrawsNothing()
    {
        Ordner ordner;
        Fenster f;
        for (int i = 0; i < 30; ++i) {
            f->KachelBeschriften(0);
            QVERIFY(f->KachelBilder[0]->drawn().isNull());
        }
    }
};

QTEST_MAIN(BoardTest)
#include "test_board.moc"
