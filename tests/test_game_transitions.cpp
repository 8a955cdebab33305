// SPDX-License-Identifier: LicenseRef-Zahlomat
// The exercise's transitions without a window: a new task at the level of
// the checks so far, drawn through a scripted draw, and the check of its
// answer (right, wrong and a retry, a time-out), with the counters and the
// star row they leave.
#include <QTest>
#include <deque>

#include "game/Exercise.h"

using exercise::Kind;
using exercise::Outcome;

namespace {

// A draw that answers from a script and keeps what it was asked.
struct ScriptedDraw {
    std::deque<int> answers;
    std::vector<int> asked;
    exercise::Draw draw()
    {
        return [this](int k) {
            asked.push_back(k);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

// The state after the settings' intake: range 200, tempo 2.
exercise::Spielstand afterIntake()
{
    exercise::Spielstand state;
    state.Obergrenze = 200;
    state.Tempo = 2;
    return state;
}

// A task of 17 + 25 set, no star yet.
exercise::Spielstand withTask()
{
    exercise::Spielstand state = afterIntake();
    state.Ergebnis = 42;
    state.beforeFirstTask = false;
    state.starRow = 0;
    state.ZeitLaeuft = true;
    return state;
}

} // namespace

Q_DECLARE_METATYPE(exercise::Outcome)

class GameTransitionsTest : public QObject {
    Q_OBJECT
private slots:
    void newTaskIsDrawnOfATickedKind()
    {
        exercise::Spielstand state = afterIntake();
        QVERIFY(state.beforeFirstTask);
        ScriptedDraw script{{3, 0, 16, 24}, {}};
        const exercise::Task task = game::newTask(state, {true, true, false, false}, script.draw());
        // Division is not ticked: drawn again. Addition in a span of 110: 1 + 16 and 1 + 24.
        QCOMPARE(script.asked, (std::vector<int>{4, 4, 55, 55}));
        QCOMPARE(state.Rechenart, Kind::Addition);
        QCOMPARE(task.Zahl1, 17);
        QCOMPARE(task.Zahl2, 25);
        QCOMPARE(state.Ergebnis, 42);
        QCOMPARE(state.SternTakt, 42); // (17 + 25 + 42) / 2 at tempo 2
        QCOMPARE(state.starRow, 0);
        QVERIFY(!state.beforeFirstTask);
        QVERIFY(state.ZeitLaeuft);
    }

    void levelRisesEveryThirdCheck_data()
    {
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("half"); // the span's half, each addend's draw
        QTest::newRow("none") << 0 << 0 << 55;
        QTest::newRow("two") << 2 << 0 << 55;
        QTest::newRow("three") << 3 << 1 << 60;
        QTest::newRow("eight") << 8 << 2 << 65;
    }
    void levelRisesEveryThirdCheck()
    {
        QFETCH(int, checks);
        QFETCH(int, level);
        QFETCH(int, half);
        exercise::Spielstand state = afterIntake();
        state.Versuche = std::uint8_t(checks);
        ScriptedDraw script{{0, 0, 0}, {}};
        game::newTask(state, {true, false, false, false}, script.draw());
        QCOMPARE(int(state.Stufe), level);
        QCOMPARE(script.asked, (std::vector<int>{4, half, half}));
    }

    void checkOutcomes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("first"); // before the first task
        QTest::addColumn<int>("starRow");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("starsAfter");
        QTest::addColumn<bool>("timeRuns");
        QTest::newRow("right") << "42" << false << 5 << Outcome::Right << 1 << 5 << false;
        QTest::newRow("right between blanks") << "  42 " << false << 5 << Outcome::Right << 1 << 5 << false;
        QTest::newRow("right in Arabic-Indic digits")
            << QString::fromUtf8("٤٢") << false << 5 << Outcome::Right << 1 << 5 << false;
        QTest::newRow("wrong") << "41" << false << 5 << Outcome::Wrong << 0 << 0 << true;
        QTest::newRow("nothing typed") << "" << false << 5 << Outcome::Wrong << 0 << 0 << true;
        QTest::newRow("one star short of the end") << "42" << false << 36 << Outcome::Right << 1 << 36 << false;
        QTest::newRow("right, but the time is up") << "42" << false << 37 << Outcome::TimeOut << 0 << 0 << true;
        QTest::newRow("before the first task") << "42" << true << 0 << Outcome::TimeOut << 0 << 0 << true;
    }
    void checkOutcomes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, first);
        QFETCH(int, starRow);
        QFETCH(Outcome, outcome);
        QFETCH(int, successes);
        QFETCH(int, starsAfter);
        QFETCH(bool, timeRuns);
        exercise::Spielstand state = withTask();
        state.beforeFirstTask = first;
        state.starRow = starRow;
        QCOMPARE(game::check(state, typed).outcome, outcome);
        QCOMPARE(int(state.Versuche), 1);
        QCOMPARE(int(state.Erfolge), successes);
        QCOMPARE(state.starRow, starsAfter);
        QCOMPARE(state.ZeitLaeuft, timeRuns);
        QVERIFY(!state.beforeFirstTask); // a check empties the placeholder too
    }

    void wrongThenRightOnTheSameTask()
    {
        exercise::Spielstand state = withTask();
        QCOMPARE(game::check(state, QStringLiteral("24")).outcome, Outcome::Wrong);
        QCOMPARE(game::check(state, QStringLiteral("42")).outcome, Outcome::Right);
        QCOMPARE(int(state.Versuche), 2);
        QCOMPARE(int(state.Erfolge), 1);
    }

    void countersWrapAt256()
    {
        exercise::Spielstand state = withTask();
        state.Versuche = 255;
        state.Erfolge = 255;
        game::check(state, QStringLiteral("42"));
        QCOMPARE(int(state.Versuche), 0);
        QCOMPARE(int(state.Erfolge), 0);
    }
};

QTEST_GUILESS_MAIN(GameTransitionsTest)
#include "test_game_transitions.moc"
