// SPDX-License-Identifier: LicenseRef-Zahlomat
// The game's transitions without a window, drawn through a scripted draw:
// the settings taken at the first task, a new task at the level of the
// checks so far, the check of its answer (right, wrong and a retry, a
// time-out), the tiles a check uncovers and covers again, the clock's ticks,
// the end and the finale, and the help.
#include <QTest>
#include <deque>

#include "game/Board.h"
#include "game/Clock.h"
#include "game/Exercise.h"
#include "game/Life.h"

using board::Decoration;
using exercise::Kind;
using exercise::Outcome;

namespace {

// A draw that answers from a script, 0 once the script is spent, and keeps what it was asked.
struct ScriptedDraw {
    std::deque<int> answers;
    std::vector<int> asked;
    exercise::Draw draw()
    {
        return [this](int k) {
            asked.push_back(k);
            if (answers.empty())
                return 0;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

const QRect workPanel{207, 140, 552, 386};

// A game as the window starts it.
game::Game started()
{
    game::Game game;
    game::create(game, workPanel);
    game::activate(game);
    return game;
}

// "neue Aufgabe" as the window runs it: the settings (taken when due), then the task.
struct Next {
    bool settingsTaken;
    exercise::Task task;
    bool ended;
};
Next nextTask(game::Game& game, const game::SettingsAsTyped& settings, const exercise::Draw& draw)
{
    const bool taken = game::VorgabenUebernehmen(game, settings, draw);
    const game::NewTask next = game::newTask(game, draw);
    return {taken, next.task, next.ended};
}

// A game past its first check, range 200 and tempo 2, addition in force.
game::Game afterIntake()
{
    game::Game game = started();
    game.stand.Obergrenze = 200;
    game.stand.Tempo = 2;
    game.stand.Versuche = 1;
    game.ticked = {true, false, false, false};
    return game;
}

// A task of 17 + 25 set, no star yet.
game::Game withTask()
{
    game::Game game = afterIntake();
    game.stand.Zahl1 = 17;
    game.stand.Zahl2 = 25;
    game.stand.Ergebnis = 42;
    game.stand.beforeFirstTask = false;
    game.stand.ZeitLaeuft = true;
    game.stand.SternTakt = 42;
    game.offers = {.newTask = false, .check = true, .answerOpen = true};
    return game;
}

const game::SettingsAsTyped untouched{QStringLiteral("200"), QStringLiteral("2"), {true, false, false, false}};

} // namespace

Q_DECLARE_METATYPE(exercise::Outcome)
Q_DECLARE_METATYPE(exercise::TickedKinds)

class GameTransitionsTest : public QObject {
    Q_OBJECT
private slots:
    // The creation and the activation start a game afresh, whatever the state held.
    void startOffersANewTaskOnly()
    {
        game::Game game;
        game.stand.Versuche = 5;
        game.stand.Erfolge = 3;
        game.stand.Stufe = 1;
        game.stand.ZeitLaeuft = true;
        game.offers.check = true;
        game.end.over = true;
        game::create(game, workPanel);
        game::activate(game);
        QCOMPARE(int(game.stand.Versuche), 0);
        QCOMPARE(int(game.stand.Erfolge), 0);
        QCOMPARE(int(game.stand.Stufe), 0);
        QVERIFY(!game.stand.ZeitLaeuft);
        QCOMPARE(game.finale.workPanel, workPanel);
        QVERIFY(game.offers.newTask);
        QVERIFY(!game.offers.check);
        QVERIFY(game.offers.answerOpen); // Enter before the first task is a check, the time up
        QCOMPARE(game::KachelnZaehlen(game), 26);
        QVERIFY(!game.end.over);
        QVERIFY(game.stand.beforeFirstTask);
    }

    // The first task takes the settings: a decoration for each of the 36
    // tiles first, in tile order, then the task's own draws.
    void firstTaskTakesTheSettings()
    {
        game::Game game = started();
        std::deque<int> draws(36, 9);
        draws[0] = 0;
        draws[5] = 4;
        draws[35] = 8;
        for (const int d : {3, 0, 16, 24})
            draws.push_back(d);
        ScriptedDraw script{draws, {}};
        const Next next = nextTask(game, {QStringLiteral("200"), QStringLiteral("2"), {true, true, false, false}},
                                   script.draw());
        std::vector<int> asked(36, 10);
        // Division is not ticked: drawn again. Addition in a span of 110: 1 + 16 and 1 + 24.
        asked.insert(asked.end(), {4, 4, 55, 55});
        QCOMPARE(script.asked, asked);
        QVERIFY(next.settingsTaken);
        QVERIFY(!next.ended);
        QCOMPARE(game.decorations[0], Decoration::Bild1);
        QCOMPARE(game.decorations[5], Decoration::Tempo);
        QCOMPARE(game.decorations[6], Decoration::WebAddress);
        QCOMPARE(game.decorations[35], Decoration::Kinds);
        QCOMPARE(game.stand.TypenText, QStringLiteral("Typ(en):  +  - "));
        QCOMPARE(game.stand.Rechenart, Kind::Addition);
        QCOMPARE(next.task.Zahl1, 17);
        QCOMPARE(next.task.Zahl2, 25);
        QCOMPARE(game.stand.Ergebnis, 42);
        QCOMPARE(game.stand.SternTakt, 42); // (17 + 25 + 42) / 2 at tempo 2
        QCOMPARE(game.stand.starRow, 0);
        QVERIFY(!game.stand.beforeFirstTask);
        QVERIFY(game.stand.ZeitLaeuft);
        QVERIFY(!game.offers.newTask);
        QVERIFY(game.offers.check);
        QVERIFY(game.offers.answerOpen);
    }

    void settingsIntake_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<exercise::TickedKinds>("ticked");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("tempoTaken");
        QTest::addColumn<exercise::TickedKinds>("inForce");
        QTest::newRow("as typed") << "345"
                                  << "7" << exercise::TickedKinds{true, false, true, true} << 345 << 7
                                  << exercise::TickedKinds{true, false, true, true};
        QTest::newRow("no number") << "viel"
                                   << "schnell" << exercise::TickedKinds{false, true, false, false} << 200 << 0
                                   << exercise::TickedKinds{false, true, false, false};
        QTest::newRow("out of range") << "5"
                                      << "11" << exercise::TickedKinds{true, false, false, true} << 10 << 10
                                      << exercise::TickedKinds{true, false, false, true};
        QTest::newRow("no kind ticked: addition") << "50"
                                                  << "0" << exercise::TickedKinds{false, false, false, false} << 50 << 0
                                                  << exercise::TickedKinds{true, false, false, false};
    }
    void settingsIntake()
    {
        QFETCH(QString, range);
        QFETCH(QString, tempo);
        QFETCH(exercise::TickedKinds, ticked);
        QFETCH(int, bound);
        QFETCH(int, tempoTaken);
        QFETCH(exercise::TickedKinds, inForce);
        game::Game game = started();
        // Every number in turn, so that any kind in force comes up.
        nextTask(game, {range, tempo, ticked}, [n = 0](int k) mutable { return k > 0 ? n++ % k : 0; });
        QCOMPARE(game.stand.Obergrenze, bound);
        QCOMPARE(game.stand.Tempo, tempoTaken);
        QCOMPARE(game.ticked, inForce);
    }

    // Past the first check the range and the tempo stay as they were taken.
    void laterTasksKeepTheSettings()
    {
        game::Game game = afterIntake();
        ScriptedDraw script;
        const Next next = nextTask(game, {QStringLiteral("9999"), QStringLiteral("10"), {true, false, false, false}},
                                   script.draw());
        QVERIFY(!next.settingsTaken);
        QCOMPARE(script.asked, (std::vector<int>{4, 55, 55}));
        QCOMPARE(game.stand.Obergrenze, 200);
        QCOMPARE(game.stand.Tempo, 2);
    }

    // A check before the first task counts: the next task takes no settings,
    // and its kind is one ticked at that moment, with no kind forced.
    void aTaskAfterAnEarlyCheckTakesTheKindsAsTicked()
    {
        game::Game game = started();
        QCOMPARE(game::check(game, QStringLiteral("5")).outcome, Outcome::TimeOut);
        ScriptedDraw script{{2}, {}};
        const Next next = nextTask(game, {QStringLiteral("200"), QStringLiteral("2"), {false, false, true, false}},
                                   script.draw());
        QVERIFY(!next.settingsTaken);
        QCOMPARE(game.stand.Rechenart, Kind::Multiplication);
        QCOMPARE(game.stand.Obergrenze, 0);
        QCOMPARE(game.ticked, (exercise::TickedKinds{false, false, true, false}));
    }

    void levelRisesEveryThirdCheck_data()
    {
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("half"); // the span's half, each addend's draw
        QTest::newRow("one") << 1 << 0 << 55;
        QTest::newRow("two") << 2 << 0 << 55;
        QTest::newRow("three") << 3 << 1 << 60;
        QTest::newRow("eight") << 8 << 2 << 65;
    }
    void levelRisesEveryThirdCheck()
    {
        QFETCH(int, checks);
        QFETCH(int, level);
        QFETCH(int, half);
        game::Game game = afterIntake();
        game.stand.Versuche = std::uint8_t(checks);
        ScriptedDraw script;
        nextTask(game, untouched, script.draw());
        QCOMPARE(int(game.stand.Stufe), level);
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
        game::Game game = withTask();
        game.stand.beforeFirstTask = first;
        game.stand.starRow = starRow;
        game.helpShown = true;
        QCOMPARE(game::check(game, typed).outcome, outcome);
        QCOMPARE(int(game.stand.Versuche), 2);
        QCOMPARE(int(game.stand.Erfolge), successes);
        QCOMPARE(game.stand.starRow, starsAfter);
        QCOMPARE(game.stand.ZeitLaeuft, timeRuns);
        QVERIFY(!game.stand.beforeFirstTask); // a check empties the placeholder too
        QVERIFY(!game.helpShown);
        QVERIFY(game.offers.newTask);
        QVERIFY(!game.offers.check);
        // A failed check leaves the answer open for another try.
        QCOMPARE(game.offers.answerOpen, timeRuns);
    }

    void wrongThenRightOnTheSameTask()
    {
        game::Game game = withTask();
        QCOMPARE(game::check(game, QStringLiteral("24")).outcome, Outcome::Wrong);
        QCOMPARE(game::check(game, QStringLiteral("42")).outcome, Outcome::Right);
        QCOMPARE(int(game.stand.Versuche), 3);
        QCOMPARE(int(game.stand.Erfolge), 1);
    }

    void countersWrapAt256()
    {
        game::Game game = withTask();
        game.stand.Versuche = 255;
        game.stand.Erfolge = 255;
        game::check(game, QStringLiteral("42"));
        QCOMPARE(int(game.stand.Versuche), 0);
        QCOMPARE(int(game.stand.Erfolge), 0);
    }

    // A right answer uncovers the drawn one of the shown tiles; a wrong one
    // covers the lowest uncovered outer tile again, once fewer than the 26
    // outer tiles show, and draws its decoration.
    void tileChanges_data()
    {
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QList<int>>("uncoveredBefore");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<int>("uncovered");
        QTest::addColumn<int>("coveredAgain");
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("right, the first shown") << true << QList<int>{} << 0 << QList<int>{26} << 0 << -1 << 25;
        QTest::newRow("right, the tenth shown") << true << QList<int>{} << 9 << QList<int>{26} << 11 << -1 << 25;
        QTest::newRow("right, the last shown") << true << QList<int>{} << 25 << QList<int>{26} << 35 << -1 << 25;
        QTest::newRow("right, one of 24 shown") << true << QList<int>{0, 1} << 0 << QList<int>{24} << 2 << -1 << 23;
        QTest::newRow("wrong, all 26 shown") << false << QList<int>{} << 0 << QList<int>{} << -1 << -1 << 26;
        QTest::newRow("wrong, two uncovered") << false << QList<int>{20, 3} << 4 << QList<int>{10} << -1 << 3 << 25;
    }
    void tileChanges()
    {
        QFETCH(bool, erfolg);
        QFETCH(QList<int>, uncoveredBefore);
        QFETCH(int, drawn);
        QFETCH(QList<int>, asked);
        QFETCH(int, uncovered);
        QFETCH(int, coveredAgain);
        QFETCH(int, shownAfter);
        game::Game game = withTask();
        for (const int nr : uncoveredBefore)
            game.tiles[nr] = false;
        ScriptedDraw script{{drawn}, {}};
        const game::TileChange change = game::KachelWechsel(game, erfolg, script.draw());
        QCOMPARE(QList<int>(script.asked.begin(), script.asked.end()), asked);
        QCOMPARE(change.uncovered, uncovered);
        QCOMPARE(change.coveredAgain, coveredAgain);
        QVERIFY(!change.ended);
        QCOMPARE(game::KachelnZaehlen(game), shownAfter);
        if (uncovered >= 0)
            QVERIFY(!game.tiles[uncovered]);
        if (coveredAgain >= 0) {
            QVERIFY(game.tiles[coveredAgain]);
            QCOMPARE(game.decorations[coveredAgain], Decoration::Tempo); // Random(10) = 4
        }
    }

    // A whole game of right answers, every draw 0: addition of 1 + 1, and
    // the first shown tile uncovered each time. The 26th right answer
    // uncovers the last tile; the next task ends the game, as would the next
    // right answer.
    void rightAnswersEndTheGame()
    {
        game::Game game = started();
        ScriptedDraw script;
        for (int answer = 1; answer <= 26; ++answer) {
            QVERIFY(!nextTask(game, untouched, script.draw()).ended);
            QCOMPARE(game::check(game, QStringLiteral("2")).outcome, Outcome::Right);
            const game::TileChange change = game::KachelWechsel(game, true, script.draw());
            QVERIFY(change.uncovered >= 0 && !change.ended);
        }
        QCOMPARE(game::KachelnZaehlen(game), 0);
        QVERIFY(!game.end.over);
        game::Game ending = game;
        QVERIFY(game::KachelWechsel(ending, true, script.draw()).ended);
        QVERIFY(ending.end.over);
        game::passTicks(game, 123);
        const Next last = nextTask(game, untouched, script.draw());
        QVERIFY(last.ended);
        QVERIFY(game.end.over);
        QVERIFY(!game.offers.newTask);
        QCOMPARE(game.stand.Ticks, 0);
        QCOMPARE(game.stand.Tempo, 0);
        QCOMPARE(int(game.stand.Erfolge), 26);
    }

    // After 256 checks the counter is 0 again and the settings are taken
    // anew, the tempo as typed; with no tile left the task then ends the
    // game, and the tempo with it.
    void theIntakeAfterTheChecksWrapEndsAGameWithoutTiles()
    {
        game::Game game = withTask();
        game.tiles = {};
        game.stand.Versuche = 0;
        ScriptedDraw script;
        QVERIFY(game::VorgabenUebernehmen(game, untouched, script.draw()));
        QCOMPARE(game.stand.Tempo, 2);
        QVERIFY(!game.end.over);
        QVERIFY(game::newTask(game, script.draw()).ended);
        QVERIFY(game.end.over);
        QCOMPARE(game.stand.Tempo, 0);
    }

    void ticks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("starRow");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("star");
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("a star at a multiple of the pace") << 84 << 3 << true << true << false;
        QTest::newRow("none between") << 85 << 3 << true << false << false;
        QTest::newRow("the 37th star: the time is up") << 420 << 36 << true << true << true;
        QTest::newRow("no star while the time stands") << 84 << 3 << false << false << false;
    }
    void ticks()
    {
        QFETCH(int, ticks);
        QFETCH(int, starRow);
        QFETCH(bool, running);
        QFETCH(bool, star);
        QFETCH(bool, timeUp);
        game::Game game = withTask();
        game.stand.Ticks = ticks;
        game.stand.starRow = starRow;
        game.stand.ZeitLaeuft = running;
        const game::Tick tick = game::tick(game);
        QCOMPARE(tick.starGrown, star);
        QCOMPARE(tick.timeUp, timeUp);
        QCOMPARE(game.stand.starRow, starRow + (star ? 1 : 0));
    }

    // Before the first task the time is up but does not run: no tick checks.
    void noTimeOutBeforeTheFirstTask()
    {
        game::Game game = started();
        game.stand.Ticks = 420;
        QVERIFY(!game::tick(game).timeUp);
    }

    void tickCounterWraps()
    {
        game::Game game = started();
        game.stand.Ticks = 99999;
        game::passTicks(game, 2);
        QCOMPARE(game.stand.Ticks, 1);
    }

    // The finale from the work panel of 552 x 386: a step every 10 ticks from
    // tick 200, the title at heights between 220 and 250, "Programmende" once
    // the height is 1 or less.
    void finale_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("shrunk");
        QTest::addColumn<bool>("quit");
        QTest::newRow("before tick 200") << 190 << 386 << true << false << false << false;
        QTest::newRow("the first step") << 200 << 386 << true << false << true << false;
        QTest::newRow("between steps") << 205 << 386 << true << false << false << false;
        QTest::newRow("the title's first height") << 1000 << 249 << true << true << true << false;
        QTest::newRow("the title's last height") << 1000 << 221 << true << true << true << false;
        QTest::newRow("past the title") << 1000 << 220 << true << false << true << false;
        QTest::newRow("shrunk away") << 2000 << 0 << true << false << false << true;
        QTest::newRow("no finale while the game runs") << 1000 << 386 << false << false << false << false;
    }
    void finale()
    {
        QFETCH(int, ticks);
        QFETCH(int, height);
        QFETCH(bool, over);
        QFETCH(bool, title);
        QFETCH(bool, shrunk);
        QFETCH(bool, quit);
        game::Game game = started();
        game.end.over = over;
        game.stand.Ticks = ticks;
        game.finale.workPanel = QRect(207, 140, 552, height);
        const game::FinaleStep step = game::finaleStep(game);
        QCOMPARE(step.titleReached, title);
        QCOMPARE(step.shrunk, shrunk);
        QCOMPARE(step.quitShown, quit);
        QCOMPARE(game.finale.workPanel, shrunk ? QRect(208, 141, 550, height - 2) : QRect(207, 140, 552, height));
        QCOMPARE(game.finale.quitShown, quit);
    }

    void finaleEndsOnce()
    {
        game::Game game = started();
        game.end.over = true;
        game.stand.Ticks = 2000;
        game.finale.workPanel = QRect(480, 330, 0, 0);
        QVERIFY(game::finaleStep(game).quitShown);
        QVERIFY(!game::finaleStep(game).quitShown);
        QVERIFY(!game::due(game).finaleRunning);
    }

    void helpShowsAndHides()
    {
        game::Game game = withTask();
        QVERIFY(game::toggleHelp(game));
        QVERIFY(!game::toggleHelp(game));
        QVERIFY(game::toggleHelp(game));
        game::check(game, QStringLiteral("42"));
        QVERIFY(!game.helpShown); // a check hides it
        QVERIFY(game::toggleHelp(game));
        game::hideHelp(game); // as "neue Aufgabe" does first
        QVERIFY(!game.helpShown);
    }
};

QTEST_GUILESS_MAIN(GameTransitionsTest)
#include "test_game_transitions.moc"
