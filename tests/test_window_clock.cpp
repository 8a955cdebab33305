// SPDX-License-Identifier: LicenseRef-Zahlomat
// The clock driven tick by tick through the window: the star row and its
// time limit, the finale's timeline, and a whole game played to its end.
#include <QTest>

#include "support/GameWindow.h"
#include <chrono>

namespace {
const QString timeOutText = QString::fromUtf8("Schade, \rdie Zeit ist um!\rProbier´s nochmal!");

// Starts a task with the given pace, with Ticks at the given phase.
void startTaskWithPace(GameWindow& f, int pace, int phase)
{
    f.enter();
    f.game().stand.SternTakt = pace;
    f.game().stand.Ticks = phase;
    emit f.Timer1()->timeout(); // nothing has passed: the clock plans anew for the changed pace
}

// Ticks until the check of a time-out has run; returns how many ticks it took.
int ticksUntilTimeOut(GameWindow& f, int limit = 100000)
{
    const int attempts = f.game().stand.Versuche;
    for (int n = 1; n <= limit; ++n) {
        f.ticks(1);
        if (f.game().stand.Versuche != attempts)
            return n;
    }
    return -1;
}
} // namespace

class WindowClockTest : public QObject {
    Q_OBJECT
private slots:
    // The first tick comes 1000 ms after the window is created, the later
    // ones every 10 ms; reading the counter gives the current moment's value.
    void firstTickAfterOneSecondThenEveryTenMilliseconds()
    {
        FakeClock clock;
        RecordingSound sound;
        RecordingReporter reporter;
        app::TZahlomatF w(app::Services{&sound, &reporter, {}, &clock});
        const WindowProbe probe(w);
        const std::pair<int, int> moments[] = {{999, 0}, {1000, 1}, {1009, 1}, {1010, 2}, {1055, 6}, {2000, 101}};
        for (const auto& [ms, ticks] : moments) {
            clock.set(std::chrono::milliseconds(ms));
            probe.Timer1Timer(probe.Timer1());
            QCOMPARE(probe.game().stand.Ticks, ticks);
        }
    }

    void tickCounterWraps()
    {
        GameWindow f;
        f.game().stand.Ticks = 99999;
        f.ticks(2);
        QCOMPARE(f.game().stand.Ticks, 1);
    }

    // No timer runs while nothing can show: no wake-ups at all.
    void timerSleepsWhileNothingIsDue()
    {
        GameWindow f;
        QVERIFY(!f.Timer1()->armedFor()); // settings shown
        f.TempoM()->setPlainText(QStringLiteral("0"));
        f.enter();
        QVERIFY(!f.Timer1()->armedFor()); // a task waits at tempo 0
        GameWindow g;
        g.enter();
        g.answer(QString::number(g.game().stand.Ergebnis));
        QVERIFY(!g.Timer1()->armedFor()); // answered right
    }

    // While a row grows the timer is armed for the next star's tick exactly.
    void timerIsArmedForTheNextStar()
    {
        GameWindow f;  // at 990 ms: tick 1 falls due at 1000 ms
        f.MaxM()->setPlainText(QStringLiteral("10"));
        f.TempoM()->setPlainText(QStringLiteral("10"));
        f.RechenartCB(1)->setChecked(false);
        f.RechenartCB(2)->setChecked(false);
        f.RechenartCB(3)->setChecked(false);
        f.enter();  // additions up to 6 at tempo 10: a star every 6 ticks
        QCOMPARE(f.game().stand.SternTakt, 6);
        QCOMPARE(f.Timer1()->armedFor(), std::chrono::nanoseconds(std::chrono::milliseconds(1050)));
        f.clock.set(std::chrono::milliseconds(1050));
        emit f.Timer1()->timeout();
        QCOMPARE(f.ZeitL()->caption(), QStringLiteral("*"));
        QCOMPARE(f.Timer1()->armedFor(), std::chrono::nanoseconds(std::chrono::milliseconds(1110)));
    }

    // Stars lie on the absolute schedule: wake-ups that come a few ms late
    // do not push the later stars, and the 37th star ends the time exactly
    // 36 star periods after the first.
    void lateWakeUpsDoNotPushTheStars()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        std::vector<std::chrono::nanoseconds> woken;
        for (int wake = 0; wake < 40 && f.game().stand.Versuche == 0; ++wake) {
            QVERIFY(f.Timer1()->armedFor());
            const auto at = *f.Timer1()->armedFor();
            woken.push_back(at);
            f.clock.set(at + std::chrono::milliseconds(7));  // every wake-up 7 ms late
            emit f.Timer1()->timeout();
        }
        QCOMPARE(woken.size(), std::size_t(37));
        QCOMPARE(woken.front(), std::chrono::nanoseconds(std::chrono::milliseconds(1050)));
        QCOMPARE(woken.back(), std::chrono::nanoseconds(std::chrono::milliseconds(1050 + 36 * 60)));
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
    }

    // A wake-up later than the bound (a stopped process) handles its tick
    // once: one star after a 3 s gap, no burst of stars, no time-out; the
    // next star comes a whole star period after the late wake-up.
    void longGapGivesOneStarAndNoTimeOut()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        f.ticks(35 * 6);
        QCOMPARE(f.ZeitL()->caption().size(), 35);
        const auto due = *f.Timer1()->armedFor();
        f.clock.set(due + std::chrono::seconds(3));
        emit f.Timer1()->timeout();
        QCOMPARE(f.ZeitL()->caption().size(), 36);
        QCOMPARE(int(f.game().stand.Versuche), 0);
        QCOMPARE(f.game().stand.Ticks, 36 * 6);
        QCOMPARE(*f.Timer1()->armedFor(), f.clock.now() + std::chrono::milliseconds(60));
    }

    // Within the bound the counter follows real time.
    void shortDelayFollowsRealTime()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        f.ticks(5);
        const auto due = *f.Timer1()->armedFor(); // the first star, tick 6
        f.clock.set(due + std::chrono::milliseconds(40));
        emit f.Timer1()->timeout();
        QCOMPARE(f.ZeitL()->caption().size(), 1);
        QCOMPARE(f.game().stand.Ticks, 10);
        QCOMPARE(*f.Timer1()->armedFor(), due + std::chrono::milliseconds(60));
    }

    void beforeTheFirstTaskTheClockOnlyCounts()
    {
        GameWindow f;
        f.ticks(5000);
        QCOMPARE(f.ZeitL()->caption().size(), 40);
        QCOMPARE(int(f.game().stand.Versuche), 0);
        QVERIFY(f.sound.beeps.empty());
    }

    void timeLimitWindow_data()
    {
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("after");
        for (int phase = 0; phase < 6; ++phase)
            QTest::addRow("pace 6 phase %d", phase) << 6 << phase << 222 - phase;
        QTest::newRow("pace 42 star on the first tick") << 42 << 41 << 36 * 42 + 1;
        QTest::newRow("pace 42 star on the last tick") << 42 << 42 << 37 * 42;
        QTest::newRow("pace 100") << 100 << 0 << 3700;
    }
    void timeLimitWindow()
    {
        QFETCH(int, pace);
        QFETCH(int, phase);
        QFETCH(int, after);
        GameWindow f;
        startTaskWithPace(f, pace, phase);
        const int n = ticksUntilTimeOut(f);
        QCOMPARE(n, after);
        QVERIFY(n >= 36 * pace + 1 && n <= 37 * pace);
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
        QCOMPARE(f.ZeitL()->caption(), QString());
        QVERIFY(f.game().stand.ZeitLaeuft);
        QCOMPARE(f.focused(), f.LoesungE());
    }

    void rightAnswerTypedButNotSentTimesOut()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        f.LoesungE()->setText(QString::number(f.game().stand.Ergebnis));
        ticksUntilTimeOut(f);
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
        QCOMPARE(int(f.game().stand.Erfolge), 0);
    }

    void unansweredTaskTimesOutAgainAndAgain()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        for (int times = 1; times <= 4; ++times) {
            const int n = ticksUntilTimeOut(f, 1000);
            QVERIFY(n >= 217 && n <= 222);
            QCOMPARE(int(f.game().stand.Versuche), times);
        }
        QCOMPARE(f.sound.beeps.size(), std::size_t(4));
    }

    void rightAnswerStopsTheRowAndKeepsItsStars()
    {
        GameWindow f;
        startTaskWithPace(f, 6, 0);
        f.ticks(60);
        f.answer(QString::number(f.game().stand.Ergebnis));
        QCOMPARE(f.ZeitL()->caption(), QString(10, u'*'));
        f.ticks(3000);
        QCOMPARE(f.ZeitL()->caption(), QString(10, u'*'));
        QCOMPARE(int(f.game().stand.Versuche), 1);
    }

    void tempoZeroNeverAddsAStar()
    {
        GameWindow f;
        f.TempoM()->setPlainText(QStringLiteral("0"));
        f.enter();
        QVERIFY(f.ZeitL()->isHidden());
        QCOMPARE(f.game().stand.SternTakt, 6);
        f.ticks(10000);
        QCOMPARE(f.ZeitL()->caption(), QString());
        QCOMPARE(int(f.game().stand.Versuche), 0);
    }

    void starGapAcrossTheWrap()
    {
        GameWindow f;
        startTaskWithPace(f, 7, 99990);
        QList<int> starTicks;
        for (int n = 1; n <= 40; ++n) {
            const qsizetype before = f.ZeitL()->caption().size();
            f.ticks(1);
            if (f.ZeitL()->caption().size() > before)
                starTicks << n;
        }
        // 99995 is a multiple of 7; then 7, 14 ... after the wrap: a gap of 7 + 100000 mod 7 = 12.
        QCOMPARE(starTicks, (QList<int>{5, 17, 24, 31, 38}));
    }

    void finaleTimeline_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QRect>("work");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("button");
        QTest::newRow("199") << 199 << QRect(207, 140, 552, 386) << false << false;
        QTest::newRow("200") << 200 << QRect(208, 141, 550, 384) << false << false;
        QTest::newRow("880") << 880 << QRect(276, 209, 414, 248) << false << false;
        QTest::newRow("890") << 890 << QRect(277, 210, 412, 246) << true << false;
        QTest::newRow("1020") << 1020 << QRect(290, 223, 386, 220) << true << false;
        QTest::newRow("2120") << 2120 << QRect(400, 333, 166, 0) << true << false;
        QTest::newRow("2130") << 2130 << QRect(400, 333, 166, 0) << false << true;
        QTest::newRow("3000") << 3000 << QRect(400, 333, 166, 0) << false << true;
    }
    void finaleTimeline()
    {
        QFETCH(int, tick);
        QFETCH(QRect, work);
        QFETCH(bool, title);
        QFETCH(bool, button);
        GameWindow f;
        f.FotoNr() = 1;
        f.Fotos(1).Titel = QStringLiteral("Ein sehr langer Titel über die Haldenauer Höhe");
        f.SpielEnde();
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep::MB_OK});
        QVERIFY(!f.newB()->isEnabled());
        QCOMPARE(f.game().stand.Tempo, 0);
        f.ticks(tick);
        QCOMPARE(f.ArbeitsP()->geometry(), work);
        QCOMPARE(!f.jpgTitelP()->isHidden(), title);
        if (title)
            QCOMPARE(f.jpgTitelP()->caption(), QStringLiteral("Ein sehr langer Titel über die Haldenauer Höhe"));
        QCOMPARE(!f.Ende2B()->isHidden(), button);
        if (button) {
            QCOMPARE(f.focused(), f.Ende2B());
            QCOMPARE(f.Ende2B()->text(), QStringLiteral("Programmende"));
        }
    }

    void finaleWithoutTitle_data()
    {
        QTest::addColumn<int>("fotoNr");
        QTest::addColumn<QString>("title");
        QTest::newRow("no photo") << 0 << "Titel";
        QTest::newRow("empty title") << 1 << "";
    }
    void finaleWithoutTitle()
    {
        QFETCH(int, fotoNr);
        QFETCH(QString, title);
        GameWindow f;
        f.FotoNr() = fotoNr;
        f.Fotos(1).Titel = title;
        f.SpielEnde();
        for (int t = 0; t < 2130; ++t) {
            f.ticks(1);
            QVERIFY(f.jpgTitelP()->isHidden());
        }
        QVERIFY(!f.Ende2B()->isHidden());
    }

    void repeatedEndOfGamePausesTheFinale()
    {
        GameWindow f;
        f.SpielEnde();
        f.ticks(300);
        const QRect midway = f.ArbeitsP()->geometry();
        QCOMPARE(midway, QRect(218, 151, 530, 364));
        f.SpielEnde();
        f.ticks(199);
        QCOMPARE(f.ArbeitsP()->geometry(), midway);
        f.ticks(1);
        QCOMPARE(f.ArbeitsP()->geometry(), QRect(219, 152, 528, 362));
        QCOMPARE(f.sound.beeps.size(), std::size_t(2));
    }

    void newTaskWithNoTileLeftEndsTheGame()
    {
        GameWindow f;
        f.enter();
        for (int i = 0; i < board::tileCount; ++i)
            f.uncoverTile(i);
        f.answer(QString::number(f.game().stand.Ergebnis)); // finds no tile: the end of the game
        QVERIFY(!f.SchlussP()->isHidden());
        QVERIFY(!f.newB()->isEnabled());
        QCOMPARE(f.focused(), f.newB()); // kept on the disabled button, not handed on to "Ende"
        f.enter();
        QVERIFY(f->isVisible());
        f.ticks(2130);
        QCOMPARE(f.focused(), f.Ende2B());
        f.enter();
        QVERIFY(!f->isVisible());
    }

    // Once "Programmende" shows, the clock has nothing left to do: no tick is
    // planned and the timer never wakes the program, however the game ended.
    void programSleepsOnceTheFinaleIsOver_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("new task with no tile left") << QStringLiteral("new task");
        QTest::newRow("right answer with no tile to uncover") << QStringLiteral("right answer");
        QTest::newRow("a second end during the finale") << QStringLiteral("twice");
    }
    void programSleepsOnceTheFinaleIsOver()
    {
        QFETCH(QString, ending);
        GameWindow f;
        f.enter();
        if (ending == QLatin1String("right answer")) {
            for (int i = 0; i < board::tileCount; ++i)
                f.uncoverTile(i);
            f.answer(QString::number(f.game().stand.Ergebnis));
        } else {
            f.answer(QString::number(f.game().stand.Ergebnis));
            for (int i = 0; i < board::tileCount; ++i)
                f.uncoverTile(i);
            f.enter(); // "neue Aufgabe" finds no tile left
        }
        QVERIFY(!f.SchlussP()->isHidden());
        if (ending == QLatin1String("twice")) {
            f.ticks(300);
            f.SpielEnde();
        }
        f.ticks(2500);
        QVERIFY(!f.Ende2B()->isHidden());
        QVERIFY(!f.Timer1()->armedFor());
        int wakeUps = 0;
        connect(f.Timer1(), &ui::DeadlineTimer::timeout, this, [&wakeUps] { ++wakeUps; });
        f.clock.advance(std::chrono::hours(1));
        QTest::qWait(100);
        QCOMPARE(wakeUps, 0);
        QVERIFY(!f.Timer1()->armedFor());
    }

    void endeStaysUsableDuringTheFirstSteps()
    {
        GameWindow f;
        f.SpielEnde();
        f.ticks(200 + 27 * 10); // 28 steps: the top of the buttons still shows
        QVERIFY(f.EndeB()->y() < f.ArbeitsP()->height());
        QVERIFY(f->isVisible());
        GameWindow g;
        g.SpielEnde();
        g.ticks(200 + 28 * 10); // the 29th step cuts them off
        QVERIFY(g.EndeB()->y() >= g.ArbeitsP()->height());
        QTest::mouseClick(f.EndeB(), Qt::LeftButton);
        QVERIFY(!f->isVisible());
    }

    void wholeGameByEnterAlone()
    {
        GameWindow f(4242);
        int rounds = 0;
        while (f.SchlussP()->isHidden() && rounds++ < 2000) {
            f.enter(); // "neue Aufgabe"
            if (!f.SchlussP()->isHidden())
                break;
            QCOMPARE(f.focused(), f.LoesungE());
            QTest::keyClicks(f.LoesungE(), QString::number(f.game().stand.Ergebnis));
            f.enter();
        }
        QVERIFY(!f.SchlussP()->isHidden());
        QCOMPARE(int(f.KachelnZaehlen()), 0);
        QCOMPARE(int(f.game().stand.Erfolge), 26);
        f.ticks(2130);
        QCOMPARE(f.focused(), f.Ende2B());
        f.enter();
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(WindowClockTest)
#include "test_window_clock.moc"
