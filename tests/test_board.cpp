// SPDX-License-Identifier: LicenseRef-Zahlomat
// The picture board's rules: the title file beside a photo and its first
// line, the tiles' geometry, which tile a right answer uncovers and which a
// wrong one covers again.
#include <QProcess>
#include <QTest>
#include <atomic>
#include <semaphore>
#include <thread>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "board/PhotoAhead.h"
#include "board/Photos.h"
#include "board/Tiles.h"
#include "runtime/MemoryRoom.h"
#include "support/Folder.h"

namespace {
// Every outer tile shown, the ten middle ones hidden: the board at creation.
board::ShownTiles boardAtCreation()
{
    // The tiles are listed here by hand and not taken from board::startingTiles(), so that the
    // test comparing the two checks something.
    board::ShownTiles shown{};
    shown.fill(true);
    for (const int middle : {9, 10, 13, 14, 17, 18, 21, 22, 25, 26})
        shown[middle] = false;
    return shown;
}

// Works on its own copy of the board. Hiding a tile that is hidden already changes nothing.
board::ShownTiles withHidden(board::ShownTiles shown, const QList<int>& hidden)
{
    for (const int nr : hidden)
        shown[nr] = false;
    return shown;
}
} // namespace

class BoardTest : public QObject {
    Q_OBJECT
private slots:
    // The ending is found in any mix of cases and replaced by a lower-case .txt, while the rest of
    // the name keeps its bytes, umlauts in Windows-1252 included.
    void titleFileNames_data()
    {
        QTest::addColumn<QByteArray>("photo");
        QTest::addColumn<QByteArray>("title");
        QTest::newRow("lower") << QByteArray("Rhein.jpg") << QByteArray("Rhein.txt");
        QTest::newRow("upper") << QByteArray("Burg.JPG") << QByteArray("Burg.txt");
        // The literal is split after \xFC because the c that follows is a hex digit and would be
        // read as part of the escape. Other literals below are split for the same reason.
        QTest::newRow("mixed, umlaut") << QByteArray("Br\xFC"
                                                     "cke.JpG")
                                       << QByteArray("Br\xFC"
                                                     "cke.txt");
        // The name is cut at the first .jpg and what follows is dropped: a.jpg.jpg gives a.txt,
        // not a.jpg.txt.
        QTest::newRow("first occurrence") << QByteArray("a.jpg.jpg") << QByteArray("a.txt");
        // Without a .jpg nothing is cut: .txt is added to the whole name, which comes out in upper
        // case.
        QTest::newRow("no .jpg") << QByteArray("bild.jpeg") << QByteArray("BILD.JPEG.txt");
        QTest::newRow("WALD") << QByteArray("WALD.JPG") << QByteArray("WALD.txt");
        QTest::newRow("See") << QByteArray("See.Jpg") << QByteArray("See.txt");
    }
    void titleFileNames()
    {
        QFETCH(QByteArray, photo);
        QFETCH(QByteArray, title);
        QCOMPARE(board::TitelDateiName(photo), title);
    }

    // The rows fix both how the encoding is chosen and where the line ends. A byte-order mark
    // decides the encoding; without one, text that is valid UTF-8 as a whole is read as UTF-8 and
    // the rest as Windows-1252. A line feed or character 26 ends the title, and a carriage return
    // is dropped wherever it stands.
    void titleIsTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("title");
        QTest::newRow("several lines") << QByteArray("Erste\nZweite\n") << "Erste";
        QTest::newRow("CR LF") << QByteArray("Erste\r\nZweite") << "Erste";
        QTest::newRow("CR inside") << QByteArray("Hal\rdenau") << "Haldenau";
        QTest::newRow("blanks kept") << QByteArray("  Rand  \n") << "  Rand  ";
        QTest::newRow("byte 26 ends") << QByteArray("Ende\x1A"
                                                    "danach")
                                      << "Ende";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("starts with a line end") << QByteArray("\r\nText") << "";
        QTest::newRow("no line end") << QByteArray("Nur eine Zeile") << "Nur eine Zeile";
        QTest::newRow("windows-1252") << QByteArray("\x84"
                                                    "Br\xFC"
                                                    "cke\x93 \x80")
                                      << QString::fromUtf8("„Brücke“ €");
        QTest::newRow("300 bytes") << QByteArray(300, 'x') << QString(300, u'x');
        QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xEF\xBB\xBFT") << "T";
        // Each file as an editor writes it, in bytes; each title as the finale shows it.
        QTest::newRow("Windows-1252 umlauts, LF") << QByteArray("K\xF6ln an der Br\xFC"
                                                                "cke\nZweite")
                                                  << QStringLiteral("Köln an der Brücke");
        QTest::newRow("Windows-1252 umlauts, CR LF") << QByteArray("Stra\xDF"
                                                                   "e\r\nZweite")
                                                     << QStringLiteral("Straße");
        QTest::newRow("ASCII, LF") << QByteArray("Rhein\nZweite") << QStringLiteral("Rhein");
        QTest::newRow("ASCII, CR LF") << QByteArray("Rhein\r\nZweite") << QStringLiteral("Rhein");
        QTest::newRow("UTF-8, LF") << QByteArray("K\xC3\xB6ln\nZweite") << QStringLiteral("Köln");
        QTest::newRow("UTF-8, CR LF") << QByteArray("K\xC3\xB6ln\r\nZweite") << QStringLiteral("Köln");
        QTest::newRow("UTF-8 with mark, LF") << QByteArray("\xEF\xBB\xBFK\xC3\xB6ln\nZweite") << QStringLiteral("Köln");
        QTest::newRow("UTF-8 with mark, CR LF")
            << QByteArray("\xEF\xBB\xBFK\xC3\xB6ln\r\nZweite") << QStringLiteral("Köln");
        QTest::newRow("UTF-8 with mark, ASCII") << QByteArray("\xEF\xBB\xBFRhein") << QStringLiteral("Rhein");
        // Just one mark is taken off; the second is text and stays as U+FEFF.
        QTest::newRow("UTF-8 with two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFT") << QStringLiteral("\uFEFFT");
        QTest::newRow("Polish UTF-8") << QByteArray("\xC5\x81\xC3\xB3"
                                                    "d\xC5\xBA, Gda\xC5\x84sk\n")
                                      << QStringLiteral("Łódź, Gdańsk");
        QTest::newRow("Ukrainian UTF-8") << QByteArray("\xD0\x9A\xD0\xB8\xD1\x97\xD0\xB2\r\n")
                                         << QStringLiteral("Київ");
        // bytes() keeps the zero bytes. A QByteArray built from the bare literal would stop at the
        // first of them, right after the K.
        QTest::newRow("UTF-16 LE, LF") << bytes("\xFF\xFEK\0\xF6\0l\0n\0\n\0Z\0") << QStringLiteral("Köln");
        QTest::newRow("UTF-16 LE, CR LF") << bytes("\xFF\xFEK\0\xF6\0l\0n\0\r\0\n\0Z\0") << QStringLiteral("Köln");
        QTest::newRow("UTF-16 BE, LF") << bytes("\xFE\xFF\0K\0\xF6\0l\0n\0\n\0Z") << QStringLiteral("Köln");
        QTest::newRow("UTF-16 BE, CR LF") << bytes("\xFE\xFF\0K\0\xF6\0l\0n\0\r\0\n\0Z") << QStringLiteral("Köln");
        // К is 1A 04 and Ċ is 0A 01: bytes 26 and 10 that end no line.
        QTest::newRow("Ukrainian UTF-16 LE")
            << bytes("\xFF\xFE\x1A\x04\x38\x04\x57\x04\x32\x04\n\0") << QStringLiteral("Київ");
        QTest::newRow("UTF-16 LE, byte 10 inside a character") << bytes("\xFF\xFE\x0A\x01"
                                                                        "A\0")
                                                               << QStringLiteral("ĊA");
        QTest::newRow("UTF-16 BE, character 26 ends") << bytes("\xFE\xFF\0A\0\x1A\0B") << QStringLiteral("A");
        // The units D83D and DE00 join into one character: 10000 + 3D * 400 + 200 = 1F600, all in
        // hexadecimal.
        QTest::newRow("UTF-16 LE, surrogate pair") << bytes("\xFF\xFE\x3D\xD8\x00\xDE") << QStringLiteral("\U0001F600");
        QTest::newRow("UTF-16 LE, CR inside") << bytes("\xFF\xFE"
                                                       "A\0\r\0B\0")
                                              << QStringLiteral("AB");
        QTest::newRow("Ã© reads as UTF-8") << QByteArray("\xC3\xA9") << QStringLiteral("é");
        // FC cannot occur in UTF-8, so the whole text is read as Windows-1252, and C3 A9, an é in
        // the row above, becomes two characters.
        QTest::newRow("not UTF-8 as a whole: Windows-1252") << QByteArray("Gr\xFC\xC3\xA9") << QStringLiteral("GrüÃ©");
        // After a UTF-8 mark there is no falling back to Windows-1252: the broken C3 becomes
        // U+FFFD and the blank after it survives.
        QTest::newRow("invalid UTF-8 after the mark")
            << QByteArray("\xEF\xBB\xBFK\xC3 ln") << QStringLiteral("K\uFFFD ln");
        // The character cut off by the line feed gives one U+FFFD for each of its two bytes, and
        // the line feed still ends the title.
        QTest::newRow("cut-off UTF-8 after the mark") << QByteArray("\xEF\xBB\xBF"
                                                                    "ab\xE2\x82\nc")
                                                      << QStringLiteral("ab\uFFFD\uFFFD");
        QTest::newRow("UTF-16 lone surrogate") << bytes("\xFF\xFE"
                                                        "A\0\x00\xD8"
                                                        "B\0")
                                               << QStringLiteral("A\uFFFDB");
        // The B is half a UTF-16 unit. It becomes a U+FFFD and is neither dropped nor read as a
        // letter.
        QTest::newRow("cut-off UTF-16") << bytes("\xFF\xFE"
                                                 "A\0B")
                                        << QStringLiteral("A\uFFFD");
        QTest::newRow("UTF-16 cut off after a high surrogate") << bytes("\xFF\xFE"
                                                                        "A\0\x3D\xD8")
                                                               << QStringLiteral("A\uFFFD");
        QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << QString();
        QTest::newRow("UTF-8 mark alone") << QByteArray("\xEF\xBB\xBF") << QString();
        QByteArray longLine("\xFF\xFE");
        // 3000 characters of two bytes each, 6000 bytes after the mark, so the title comes out
        // whole only if the reader goes on until it meets the line end.
        for (int i = 0; i < 3000; ++i)
            longLine += bytes("x\0");
        QTest::newRow("UTF-16 line beyond the first piece read") << longLine + bytes("\n\0y\0") << QString(3000, u'x');
    }
    void titleIsTheFirstLine()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, title);
        TempFolder folder;
        folder.file("bild.txt", contents);
        QCOMPARE(board::readTitle("bild.txt"), title);
    }

    void missingTitleFileGivesTheEmptyTitle()
    {
        // The folder is new and empty, so the file is certain to be missing; that must give an
        // empty title and no failure.
        TempFolder folder;
        QCOMPARE(board::readTitle("fehlt.txt"), QString());
    }

    // Four tiles to a row, each 242 x 74, starting at (1, 1). Tile 22 is in column 22 % 4 = 2 and
    // row 22 / 4 = 5, hence x = 1 + 2 * 242 = 485 and y = 1 + 5 * 74 = 371. Each tile starts where
    // its neighbour ends.
    void tilesJoinWithoutGaps_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("0") << 0 << QRect(1, 1, 242, 74);
        QTest::newRow("1") << 1 << QRect(243, 1, 242, 74);
        QTest::newRow("2") << 2 << QRect(485, 1, 242, 74);
        QTest::newRow("3") << 3 << QRect(727, 1, 242, 74);
        QTest::newRow("4") << 4 << QRect(1, 75, 242, 74);
        QTest::newRow("9") << 9 << QRect(243, 149, 242, 74);
        QTest::newRow("22") << 22 << QRect(485, 371, 242, 74);
        QTest::newRow("31") << 31 << QRect(727, 519, 242, 74);
        QTest::newRow("32") << 32 << QRect(1, 593, 242, 74);
        QTest::newRow("35") << 35 << QRect(727, 593, 242, 74);
    }
    void tilesJoinWithoutGaps()
    {
        QFETCH(int, nr);
        QFETCH(QRect, bounds);
        QCOMPARE(board::tileBounds(nr), bounds);
    }

    void middleTilesAreTheTenBehindTheWorkPanel()
    {
        const QList<int> middle = {9, 10, 13, 14, 17, 18, 21, 22, 25, 26};
        // Goes through all 36 numbers, so an outer tile wrongly taken for a middle one is found as
        // well.
        for (int nr = 0; nr < 36; ++nr)
            QVERIFY2(board::isMiddleTile(nr) == middle.contains(nr), qPrintable(QString::number(nr)));
    }

    // c counts from 1 while tile numbers start at 0. From the starting board, 1 to 9 give tiles 0
    // to 8; the 10th is 11, since 9 and 10 are hidden. A count beyond the shown tiles gives -1.
    void nthShownTileCountsInIndexOrder_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("tile");
        QTest::newRow("first of 26") << QList<int>{} << 1 << 0;
        QTest::newRow("9th skips nothing") << QList<int>{} << 9 << 8;
        QTest::newRow("10th skips the middle 9 and 10") << QList<int>{} << 10 << 11;
        QTest::newRow("last of 26") << QList<int>{} << 26 << 35;
        QTest::newRow("beyond the shown") << QList<int>{} << 27 << -1;
        QTest::newRow("with 0 and 1 uncovered") << QList<int>{0, 1} << 1 << 2;
        // The 25 tiles listed and the ten middle ones are hidden, which leaves 34 as the first and
        // last shown tile.
        QTest::newRow("the one left") << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 15, 16,
                                                    19, 20, 23, 24, 27, 28, 29, 30, 31, 32, 33, 35}
                                      << 1 << 34;
    }
    void theBoardStartsWithTheOuterTilesShown()
    {
        QCOMPARE(board::startingTiles(), boardAtCreation());
        // 36 tiles less the ten in the middle.
        QCOMPARE(board::countShown(board::startingTiles()), 26);
    }

    void nthShownTileCountsInIndexOrder()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, c);
        QFETCH(int, tile);
        QCOMPARE(board::nthShownTile(withHidden(boardAtCreation(), hidden), c), tile);
    }

    void wrongAnswerCoversTheLowestUncoveredOuterTile_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("covered");
        // Only middle tiles are hidden here, and those are not covered again, so there is nothing
        // to do: -1.
        QTest::newRow("26 shown: nothing") << QList<int>{} << -1;
        // Listed as 20 before 3 to show that the lowest number counts, not the order of the list.
        QTest::newRow("tiles 3 and 20 uncovered") << QList<int>{20, 3} << 3;
        // The hidden middle tiles 9, 10, 13, 14, 17 and 18 come before 20 and must be passed over.
        QTest::newRow("only 20 uncovered") << QList<int>{20} << 20;
        QTest::newRow("35 uncovered") << QList<int>{35} << 35;
        QTest::newRow("none shown") << QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  11, 12, 15, 16,
                                                  19, 20, 23, 24, 27, 28, 29, 30, 31, 32, 33, 34, 35}
                                    << 0;
    }
    void wrongAnswerCoversTheLowestUncoveredOuterTile()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(int, covered);
        QCOMPARE(board::tileToCoverAgain(withHidden(boardAtCreation(), hidden)), covered);
    }

    // The worker's call after the decode (the window posts itself an event
    // there) may still run when the picture has been taken or the owner is
    // going: the owner's end waits for it, or the call uses a window gone.
    void endWaitsForTheWorkersCallAfterTheDecode_data()
    {
        QTest::addColumn<bool>("takenFirst");
        QTest::newRow("not taken") << false;
        QTest::newRow("taken") << true;
    }
    void endWaitsForTheWorkersCallAfterTheDecode()
    {
        QFETCH(bool, takenFirst);
        TempFolder folder;
        folder.photo("a.jpg");
        // inCall tells the test that the worker has entered the call, and mayReturn keeps it there
        // until the test lets it go. Both start at 0, so each acquire blocks until its release.
        std::binary_semaphore inCall{0};
        std::binary_semaphore mayReturn{0};
        auto ahead = std::make_unique<board::PhotoAhead>();
        ahead->start(1, "a.jpg", QSize(960, 660), [&] {
            inCall.release();
            mayReturn.acquire();
        });
        // From here on the decode is over and the worker stands inside the call, the very moment
        // the test is about.
        inCall.acquire();
        if (takenFirst)
            QVERIFY(ahead->take());
        std::atomic<bool> ended{false};
        // The end runs in a thread of its own because it has to block until the call returns. Done
        // here, it would wait for a release that this same thread gives further down.
        std::thread owner([&] {
            ahead.reset();
            ended = true;
        });
        // Gives an end that does not wait the time to finish and be noticed. A slow owner thread
        // cannot make the test fail wrongly, as ended then simply stays false.
        QTest::qWait(50);
        // Read before the release, since afterwards the end is free to finish.
        const bool endedDuringTheCall = ended;
        mayReturn.release();
        owner.join();
        // Checked only after the join: a failing QVERIFY returns at once, and destroying a thread
        // that is still joinable terminates the program.
        QVERIFY(!endedDuringTheCall);
        QVERIFY(ended);
    }

    // An address-space limit exists only on Unix: there a thread's stack can
    // be made not to fit.
#ifdef Q_OS_UNIX
    // Where no thread can be started (here: no address space left for its
    // stack), the photo is decoded where it is wanted, and nobody waits for
    // a worker that never comes. The probe runs in a fresh process, where no
    // thread's stack lies ready for reuse.
    void noThreadMeansTheDecodeIsDoneWhereItIsWanted()
    {
        TempFolder folder;
        folder.photo("a.jpg");
        QProcess probe;
        // Starts from the full environment, so the new process finds its libraries and settings as
        // this one did, and adds the variable that initMain looks for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZAHLOMAT_PROBE_WITHOUT_THREADS"), QStringLiteral("1"));
        probe.setProcessEnvironment(environment);
        // Runs this same program again. It inherits the current folder, and so finds a.jpg by its
        // bare name.
        probe.start(QCoreApplication::applicationFilePath(), {});
        // Waiting for a worker that never comes would hang the probe; the time limit turns that
        // into a failure.
        QVERIFY(probe.waitForFinished(30000));
        // Comes before the exit code, which means nothing after a crash.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
    }

public:
    // Before the application object and any thread: the probe of the test above.
    static void initMain()
    {
        // _exit leaves at once with the probe's result, so no test function runs in the new
        // process and no exit handlers do.
        if (qEnvironmentVariableIsSet("ZAHLOMAT_PROBE_WITHOUT_THREADS"))
            _exit(photoAheadWithoutThreads());
    }

private:
    // Returns the exit code: 0 when the photo was decoded, 1 when it was not, 2 when the address
    // space in use cannot be read and no limit can be set from it. The test accepts only 0.
    static int photoAheadWithoutThreads()
    {
        board::PhotoAhead ahead;
        const std::optional<std::int64_t> used = runtime::readMemory().addressUsed;
        if (!used)
            return 2;
        rlimit limit{};
        // Fetched first so that the hard limit goes back unchanged; only the soft one is lowered.
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(*used + 2048 * 1024);  // 2 MB more: no room for a thread's 8 MB stack
        setrlimit(RLIMIT_AS, &limit);
        ahead.start(1, "a.jpg", QSize(960, 660));
        const std::optional<board::DecodedPhoto> photo = ahead.take();
        // The photo is 64 x 48, the default of TempFolder::photo. A width of 64 shows that it was
        // really decoded and not enlarged towards the 960 x 660 asked for.
        return photo && photo->picture.status == runtime::LoadStatus::Loaded && photo->picture.image.width() == 64 ? 0 : 1;
    }
#endif
};

// No window is needed, so a core application does. This main calls initMain before creating it,
// which the probe relies on.
QTEST_GUILESS_MAIN(BoardTest)
#include "test_board.moc"
