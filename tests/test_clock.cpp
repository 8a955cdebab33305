// SPDX-License-Identifier: LicenseRef-Zahlomat
// The clock's and the finale's rules, as functions of the tick counter.
#include <QTest>

#include "clock/Clock.h"
#include "clock/Finale.h"
#include "clock/Schedule.h"

// Pins the tick arithmetic with fixed numbers, without waiting for real time. Schedule turns
// milliseconds into ticks passed, advance() moves the wrapping counter on by them, and the
// remaining functions tell from the counter what is due now or how many ticks away it is. The
// macro makes uhr::Due a type that a data column can hold.
Q_DECLARE_METATYPE(uhr::Due)

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    // The counter starts at 0 but does not come back to it: after 100000 follows 1, so a lap is
    // 100000 ticks long.
    void tickCounterRunsTo100000AndWraps_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<int>("after");
        QTest::newRow("end of game set 0") << 0 << qint64(1) << 1;
        QTest::newRow("1") << 1 << qint64(1) << 2;
        QTest::newRow("99999") << 99999 << qint64(1) << 100000;
        QTest::newRow("100000 wraps") << 100000 << qint64(1) << 1;
        QTest::newRow("two across the wrap") << 99999 << qint64(2) << 1;
        QTest::newRow("none") << 42 << qint64(0) << 42;
        QTest::newRow("two whole laps") << 5 << qint64(200000) << 5;
        // An hour holds 360000 ticks of 10 ms. Three laps take 300000 of them, which leaves 60000.
        QTest::newRow("an hour from 0") << 0 << qint64(360000) << 60000;
    }
    void tickCounterRunsTo100000AndWraps()
    {
        QFETCH(int, counter);
        QFETCH(qint64, ticks);
        QFETCH(int, after);
        QCOMPARE(uhr::advance(counter, ticks), after);
    }

    void firstTickAfterOneSecondThenEveryTenMilliseconds_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<qint64>("passed");
        QTest::newRow("0") << 0 << qint64(0);
        QTest::newRow("999") << 999 << qint64(0);
        QTest::newRow("1000") << 1000 << qint64(1);
        QTest::newRow("1009") << 1009 << qint64(1);
        QTest::newRow("1010") << 1010 << qint64(2);
        // The first tick comes at 1000 ms, and the other 360 ms hold 36 more, which makes 37.
        QTest::newRow("1360") << 1360 << qint64(37);
        QTest::newRow("an hour") << 3600000 << qint64(359901);
    }
    void firstTickAfterOneSecondThenEveryTenMilliseconds()
    {
        QFETCH(int, ms);
        QFETCH(qint64, passed);
        // Starting at 5000 rather than 0 shows that ticks count from the schedule's start, not
        // from time zero.
        const uhr::Schedule schedule(std::chrono::milliseconds(5000));
        QCOMPARE(schedule.passed(std::chrono::milliseconds(5000 + ms)), passed);
        // timeOf() is the counterpart of passed(): the last tick counted must not lie in the
        // future. With no tick passed there is none to ask about.
        if (passed > 0)
            QVERIFY(schedule.timeOf(passed) <= std::chrono::milliseconds(5000 + ms));
    }

    void tickTimesLieOnTheGrid()
    {
        const uhr::Schedule schedule(std::chrono::milliseconds(0));
        QCOMPARE(schedule.timeOf(1), std::chrono::milliseconds(1000));
        QCOMPARE(schedule.timeOf(2), std::chrono::milliseconds(1010));
        // Tick n lies at 1000 + (n - 1) * 10 ms, so tick 222 is at 1000 + 2210 = 3210.
        QCOMPARE(schedule.timeOf(222), std::chrono::milliseconds(3210));
    }

    void lateWakeUpMovesTheGridOnFromNow()
    {
        uhr::Schedule schedule(std::chrono::milliseconds(0));
        // Declares tick 5 to be at 7777 ms. On the old grid 678 ticks would have passed by then;
        // after the move the missed ones are dropped and tick 6 follows 10 ms later, at 7787.
        schedule.moveOn(5, std::chrono::milliseconds(7777));
        QCOMPARE(schedule.passed(std::chrono::milliseconds(7777)), qint64(5));
        QCOMPARE(schedule.timeOf(6), std::chrono::milliseconds(7787));
        QCOMPARE(schedule.passed(std::chrono::milliseconds(7786)), qint64(5));
        QCOMPARE(schedule.passed(std::chrono::milliseconds(7787)), qint64(6));
    }

    void nextStarAhead_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("pace");
        QTest::addColumn<int>("ahead");
        QTest::newRow("from 0") << 0 << 6 << 6;
        QTest::newRow("from 5") << 5 << 6 << 1;
        // On a star the answer is the whole pace, not 0, because the current tick is already
        // spent.
        QTest::newRow("on a star") << 6 << 6 << 6;
        QTest::newRow("pace 42 from 41") << 41 << 42 << 1;
        // 99995 is a multiple of 7; the wrap makes the gap 7 + 100000 mod 7 = 12.
        QTest::newRow("across the wrap") << 99995 << 7 << 12;
        // The counter goes on from 1, so the next multiple of 7 is 7 itself, seven ticks away.
        QTest::newRow("at 100000, pace 7") << 100000 << 7 << 7;
        QTest::newRow("pace divides 100000") << 99995 << 5 << 5;
    }
    void nextStarAhead()
    {
        QFETCH(int, counter);
        QFETCH(int, pace);
        QFETCH(int, ahead);
        QCOMPARE(uhr::ticksToNextStar(counter, pace), ahead);
    }

    void nextFinaleStepAhead_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("ahead");
        QTest::newRow("end of game") << 0 << 200;
        QTest::newRow("199") << 199 << 1;
        // As with the stars, the step at the current tick does not count; the next one is at 210.
        QTest::newRow("on the first step") << 200 << 10;
        QTest::newRow("205") << 205 << 5;
        QTest::newRow("2120") << 2120 << 10;
    }
    void nextFinaleStepAhead()
    {
        QFETCH(int, counter);
        QFETCH(int, ahead);
        QCOMPARE(uhr::ticksToNextFinaleStep(counter), ahead);
    }

    // Only a growing row, a full row or the finale wakes the program.
    void whatIsDue_data()
    {
        // The values of Due stand in the order counter, tempo, limit running, pace, row full,
        // finale running.
        QTest::addColumn<uhr::Due>("due");
        QTest::addColumn<int>("ahead"); // -1: nothing
        QTest::newRow("settings shown") << uhr::Due{123, 0, false, 0, true, false} << -1;
        QTest::newRow("task waits at tempo 0") << uhr::Due{123, 0, true, 6, false, false} << -1;
        QTest::newRow("answered right") << uhr::Due{123, 2, false, 42, false, false} << -1;
        // The next multiple of 42 after 123 is 126, three ticks on.
        QTest::newRow("row grows") << uhr::Due{123, 2, true, 42, false, false} << 3;
        // A full row is due at the very next tick and does not wait for the star at 126.
        QTest::newRow("full row") << uhr::Due{123, 2, true, 42, true, false} << 1;
        QTest::newRow("finale") << uhr::Due{0, 0, true, 6, false, true} << 200;
        // The nearer event wins: the star at 204 is one tick away, the finale step at 210 seven.
        QTest::newRow("finale and a row") << uhr::Due{203, 1, true, 6, false, true} << 1;
        QTest::newRow("finale over") << uhr::Due{2500, 0, false, 6, false, false} << -1;
    }
    void whatIsDue()
    {
        QFETCH(uhr::Due, due);
        QFETCH(int, ahead);
        // No event is an empty optional; -1 stands for it in the table, since a real distance is
        // at least 1.
        QCOMPARE(uhr::ticksUntilDue(due).value_or(-1), ahead);
    }

    void starOnlyWhileTheLimitRuns_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("pace");
        QTest::addColumn<bool>("star");
        QTest::newRow("multiple of the pace") << 42 << 2 << true << 42 << true;
        QTest::newRow("not a multiple") << 43 << 2 << true << 42 << false;
        QTest::newRow("tempo 0") << 42 << 0 << true << 42 << false;
        QTest::newRow("stopped") << 42 << 2 << false << 42 << false;
        // Before the first task the pace is 0 and is never divided by.
        QTest::newRow("before the first task") << 7 << 0 << false << 0 << false;
    }
    void starOnlyWhileTheLimitRuns()
    {
        QFETCH(int, ticks);
        QFETCH(int, tempo);
        QFETCH(bool, running);
        QFETCH(int, pace);
        QFETCH(bool, star);
        QCOMPARE(uhr::starDue(ticks, tempo, running, pace), star);
    }

    void finaleStepsEveryTenTicksFrom200_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("due");
        // 190 is a multiple of ten too, but lies before the first step at 200.
        QTest::newRow("190") << 190 << false;
        QTest::newRow("199") << 199 << false;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("205") << 205 << false;
        QTest::newRow("210") << 210 << true;
        QTest::newRow("2130") << 2130 << true;
    }
    void finaleStepsEveryTenTicksFrom200()
    {
        QFETCH(int, ticks);
        QFETCH(bool, due);
        QCOMPARE(uhr::finaleStepDue(ticks), due);
    }

    // Both bounds are exclusive: 221 and 249 still show the title, 220 and 250 do not.
    void titleShowsBetween220And250()
    {
        QVERIFY(!uhr::titleShows(250));
        QVERIFY(uhr::titleShows(249));
        QVERIFY(uhr::titleShows(221));
        QVERIFY(!uhr::titleShows(220));
    }

    void shrinkingStopsAtHeightOne()
    {
        QVERIFY(uhr::stillShrinking(2));
        QVERIFY(!uhr::stillShrinking(1));
        // A step takes 2 off the height, so an even height goes from 2 to 0 and misses 1. Testing
        // for exactly 1 would not stop it.
        QVERIFY(!uhr::stillShrinking(0));
        // Each edge moves inwards by one: the corner by +1, width and height by -2, so the centre
        // stays.
        QCOMPARE(uhr::shrunk(QRect(207, 140, 552, 386)), QRect(208, 141, 550, 384));
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "test_clock.moc"
