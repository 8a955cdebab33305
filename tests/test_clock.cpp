// The clock's and the finale's rules, as functions of the tick counter.
#include <QTest>

#include "clock/Clock.h"
#include "clock/Finale.h"

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void tickCounterRunsTo100000AndWraps_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("next");
        QTest::newRow("end of game set 0") << 0 << 1;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("99999") << 99999 << 100000;
        QTest::newRow("100000 wraps") << 100000 << 1;
    }
    void tickCounterRunsTo100000AndWraps()
    {
        QFETCH(int, ticks);
        QFETCH(int, next);
        QCOMPARE(uhr::nextTick(ticks), next);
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
        QVERIFY(!uhr::stillShrinking(0));
        QCOMPARE(uhr::shrunk(QRect(207, 140, 552, 386)), QRect(208, 141, 550, 384));
    }
};

QTEST_GUILESS_MAIN(ClockTest)
#include "test_clock.moc"
