// SPDX-License-Identifier: LicenseRef-Zahlomat
// The widget layer: the error box's text and the guard around handlers, the
// application title, the deadline timer and the sounds' back-off, and a
// caption fitted into its room without losing its words.
#include <QElapsedTimer>
#include <QTest>
#include <stdexcept>

#include "ui/Application.h"
#include "ui/CaptionFit.h"
#include "ui/Look.h"
#include "ui/ErrorBox.h"
#include "ui/Sound.h"
#include "ui/DeadlineTimer.h"
#include "support/Recorders.h"

// Calls the widget layer's functions and small classes directly, without opening a game window. Qt
// Test runs a slot once for each row that the slot of the same name ending in _data adds, and
// QFETCH reads the row's values by column name. The timer tests run against a real steady clock
// and need the event loop that qWait turns, while the back-off test passes its times in as numbers
// and so never waits. Each test builds its own objects, so none depends on the order of the slots.
class UiTest : public QObject {
    Q_OBJECT
private slots:
    void errorBoxAddsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'x' ist kein gültiger Integerwert"
                                << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("exclamation") << "Halt!"
                                     << "Halt!";
        QTest::newRow("full stop") << "Ende."
                                   << "Ende.";
        // The rows agree with a comparison by character code: "!" (0x21), "'" (0x27) and "."
        // (0x2E) gain nothing, while "3" (0x33) and letters come after the full stop and get one.
        QTest::newRow("quote sorts before") << "'abc'"
                                            << "'abc'";
        QTest::newRow("digit") << "Fehler 3"
                               << "Fehler 3.";
        // With no last character to judge, the text stays empty instead of becoming a lone full
        // stop.
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxAddsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::errorBoxText(message), shown);
    }

    void guardedHandlerReportsItsFailure()
    {
        RecordingReporter recorder;
        bool after = false;
        // The exception has to end inside runGuarded; if it escaped, the second call would never
        // run. That second handler succeeds and must add no message, as the list is compared
        // whole.
        ui::runGuarded(recorder, [] { throw std::runtime_error("Kein Speicher mehr frei"); });
        ui::runGuarded(recorder, [&] { after = true; });
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("Kein Speicher mehr frei")});
        QVERIFY(after);
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/zahlomat"
                               << "Zahlomat";
        QTest::newRow("upper with extension") << "C:/Spiele/ABC.EXE"
                                              << "Abc";
        // The name ends at its first dot, not its last: "abc.neu.exe" gives "Abc", without "neu".
        QTest::newRow("two dots") << "/x/abc.neu.exe"
                                  << "Abc";
        QTest::newRow("mixed case") << "zAhLoMaT"
                                    << "Zahlomat";
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ui::applicationTitle(path), title);
    }

    // The timer is armed for a moment of the clock; arming it again for the
    // same moment, faster than it waits, must not keep it from firing.
    // The photo title's panel: 151 x 31 inside its bevel, Arial 16 px, down to 11 px.
    void captionFitsWithoutLosingWords_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("shrunk");
        QTest::addColumn<bool>("elided");
        QTest::newRow("fits as it is") << "Köln – Dom" << 1 << false << false;
        QTest::newRow("19 characters") << "Bodensee im Sommer!" << 1 << true << false;
        QTest::newRow("40 characters") << "Bodensee – Grüße von Oma und Opa, 2026 !!" << 2 << true << false;
        QTest::newRow("80 characters")
            << "Sommerferien in Cornwall – Mum's Geburtstag am Strand von St Ives, Juli 2026 :-)" << 2 << true << true;
        // Without a space to break at, the word itself has to be split over the two lines.
        QTest::newRow("one word of 20 letters") << QString(20, u'W') << 2 << true << false;
        QTest::newRow("one word of 40 letters") << QString(40, u'W') << 2 << true << true;
        QTest::newRow("more than two lines hold")
            << QStringLiteral("Ein sehr langer Titel, ").repeated(8).trimmed() << 2 << true << true;
    }
    void captionFitsWithoutLosingWords()
    {
        QFETCH(QString, caption);
        QFETCH(int, lines);
        QFETCH(bool, shrunk);
        QFETCH(bool, elided);
        const QFont font = ui::makeFont(ui::Face::Arial, 16, ui::Style::Regular);
        const QRect room(1, 1, 151, 31);
        const ui::FittedCaption fitted = ui::fitCaption(caption, font, room, 11);
        QCOMPARE(fitted.lines.size(), lines);
        QCOMPARE(fitted.font.pixelSize() < 16, shrunk);
        QVERIFY(fitted.font.pixelSize() >= 11);
        // A second line comes only with the smallest letters: a caption on two lines is at 11 px,
        // never at a size between 11 and 16.
        if (lines == 2)
            QCOMPARE(fitted.font.pixelSize(), 11);
        const QFontMetrics metrics(fitted.font);
        for (const QString& line : fitted.lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= room.width(), qPrintable(line));
        // For two lines in the 31 px of room, each may be at most 15 px high.
        QVERIFY(fitted.lines.size() * metrics.height() <= room.height());
        // None of the captions ends in an ellipsis itself, so one at the end of the last line
        // means that text was dropped.
        QCOMPARE(fitted.lines.last().endsWith(u'…'), elided);
        if (!elided) {
            // A space at a line break may belong to neither line, so both sides are compared
            // without spaces. Every other character must still be there, in its order.
            QString shown = fitted.lines.join(QString());
            QString whole = caption;
            QCOMPARE(shown.remove(u' '), whole.remove(u' '));
        }
    }

    void deadlineTimerFiresOnceAtItsMoment()
    {
        runtime::SteadyClock clock;
        ui::DeadlineTimer timer(nullptr, clock);
        int fired = 0;
        std::chrono::nanoseconds firedAt{};
        // The time is taken inside the handler, as the loop below may notice the firing only up to
        // 20 ms later.
        connect(&timer, &ui::DeadlineTimer::timeout, this, [&] {
            ++fired;
            firedAt = clock.now();
        });
        const auto moment = clock.now() + std::chrono::milliseconds(200);
        timer.armFor(moment);
        QElapsedTimer wall;
        wall.start();
        // The limit of five seconds turns a timer that never fires into a failed comparison
        // instead of an endless loop. Once it has fired, the loop ends without arming it again, so
        // armedFor must be empty afterwards.
        while (fired == 0 && wall.elapsed() < 5000) {
            timer.armFor(moment);
            QTest::qWait(20);
        }
        QCOMPARE(fired, 1);
        QVERIFY(firedAt >= moment);  // never early
        QVERIFY(!timer.armedFor());
        // Longer than the 200 ms first waited for, so a timer repeating at that interval would be
        // caught.
        QTest::qWait(300);
        QCOMPARE(fired, 1);  // single shot
    }

    // A sound that failed waits five seconds before it is tried again; the
    // other sound is not muted by it.
    void failedSoundWaitsFiveSeconds()
    {
        using std::chrono::milliseconds;
        ui::SoundBackoff backoff;
        QVERIFY(backoff.mayTry("dialog-error", milliseconds(0)));
        backoff.failed("dialog-error", milliseconds(1000));
        QVERIFY(!backoff.mayTry("dialog-error", milliseconds(1001)));
        // The wait counts from the failure at 1000 ms: 5999 is still refused, and 6000 is the
        // first moment allowed.
        QVERIFY(!backoff.mayTry("dialog-error", milliseconds(5999)));
        QVERIFY(backoff.mayTry("dialog-information", milliseconds(1001)));
        QVERIFY(backoff.mayTry("dialog-error", milliseconds(6000)));
        // A second failure starts a new wait of the same length from its own time, 6000 + 5000 =
        // 11000, and not a longer one.
        backoff.failed("dialog-error", milliseconds(6000));
        QVERIFY(!backoff.mayTry("dialog-error", milliseconds(10999)));
        QVERIFY(backoff.mayTry("dialog-error", milliseconds(11000)));
    }

    void disarmedTimerNeverFires()
    {
        runtime::SteadyClock clock;
        ui::DeadlineTimer timer(nullptr, clock);
        int fired = 0;
        connect(&timer, &ui::DeadlineTimer::timeout, this, [&] { ++fired; });
        timer.armFor(clock.now() + std::chrono::milliseconds(50));
        QVERIFY(timer.armedFor());
        timer.disarm();
        QVERIFY(!timer.armedFor());
        // Four times the 50 ms the timer was armed for, so a timeout left pending by disarm would
        // arrive within it.
        QTest::qWait(200);
        QCOMPARE(fired, 0);
    }
};

QTEST_MAIN(UiTest)
#include "test_ui.moc"
