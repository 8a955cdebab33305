// SPDX-License-Identifier: LicenseRef-Zahlomat
// The rules of the exercises: span, numbers, task text, star pace, settings
// conversion, the answer and the outcome of a check.
#include <QTest>
#include <deque>

#include "exercise/Answer.h"
#include "exercise/Settings.h"
#include "exercise/Spielstand.h"
#include "exercise/StarRow.h"
#include "exercise/Task.h"
#include "runtime/Random.h"
#include "runtime/Windows1252.h"

using namespace exercise;

namespace {
// Hands out the given draws in order, and records each range it is asked for.
struct ScriptedDraws {
    // The script is written as raw draws, which start at 0: a draw of 16 becomes the number 17 in
    // a task.
    explicit ScriptedDraws(std::deque<int> d)
        : draws(std::move(d))
    {
    }
    std::deque<int> draws;
    // One entry for each draw, in order, so a test can check how many draws were made as well as
    // how large their ranges were.
    std::vector<int> ranges;
    Draw draw()
    {
        // The function holds a pointer to this object, which must therefore stay alive and in
        // place while the function is in use.
        return [this](int k) {
            ranges.push_back(k);
            // The script must hold enough draws, since front() on an empty deque is undefined. The
            // value is not checked against k either.
            const int r = draws.front();
            draws.pop_front();
            return r;
        };
    }
};
} // namespace

// Follows an exercise from the settings to the verdict: memo lines give the upper bound and tempo,
// span() turns bound and level into n, and drawNumbers() makes a task from n. starPace() then sets
// how fast the row of stars grows, and outcome() weighs the typed answer against a full row. Most
// tests replace chance with ScriptedDraws, so each number can be worked out by hand; one runs the
// real generator over many settings and checks ranges instead.
class ExerciseTest : public QObject {
    Q_OBJECT
private slots:
    void spanGrowsWithTheLevel_data()
    {
        QTest::addColumn<int>("obergrenze");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("m");
        // The rows fit n = obergrenze * (55 + 5 * stufe) / 100, with ties rounded to the even
        // number. Here 5.5 becomes 6, two rows on 7.5 becomes 8, but 6.5 becomes 6.
        QTest::newRow("10/0 tie up to even 6") << 10 << 0 << 6 << 3 << 2;
        QTest::newRow("10/2 tie down to even 6") << 10 << 2 << 6 << 3 << 2;
        QTest::newRow("10/4 tie up to 8") << 10 << 4 << 8 << 4 << 3;
        QTest::newRow("30/0 tie to 16, not 17") << 30 << 0 << 16 << 8 << 4;
        // h is n / 2 with the fraction dropped, here 27 from 55; m is the whole number nearest the
        // root, here 7 from 7.42.
        QTest::newRow("100/0") << 100 << 0 << 55 << 27 << 7;
        QTest::newRow("200/0") << 200 << 0 << 110 << 55 << 10;
        QTest::newRow("200/1") << 200 << 1 << 120 << 60 << 11;
        QTest::newRow("200/9") << 200 << 9 << 200 << 100 << 14;
        QTest::newRow("9999/0") << 9999 << 0 << 5499 << 2749 << 74;
        // 9999 * 4.80 = 47995.2, rounded to 47995. The level has no cap at 100 percent of the
        // bound.
        QTest::newRow("9999/85") << 9999 << 85 << 47995 << 23997 << 219;
        QTest::newRow("no intake") << 0 << 0 << 0 << 0 << 0;
    }
    void spanGrowsWithTheLevel()
    {
        QFETCH(int, obergrenze);
        QFETCH(int, stufe);
        QFETCH(int, n);
        QFETCH(int, h);
        QFETCH(int, m);
        QCOMPARE(span(std::uint8_t(stufe), obergrenze), n);
        QCOMPARE(nearestSquareRoot(n), m);
        // An addition draws both numbers from 1 to h; a multiplication and a
        // division draw the small number from 1 to m.
        ScriptedDraws addition{{0, 0}};
        drawNumbers(Kind::Addition, n, addition.draw());
        QCOMPARE(addition.ranges, (std::vector<int>{h, h}));
        for (const Kind kind : {Kind::Multiplication, Kind::Division}) {
            ScriptedDraws small{{0}};
            drawNumbers(kind, n, small.draw());
            QCOMPARE(small.ranges, std::vector<int>{m});
        }
    }

    void multiplicationAndDivisionForEachSmallNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("zahl2");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("product");
        // The factor is 110 / zahl2 without its fraction, plus 1, which gives the smallest
        // multiple above 110. For 7 that is 15 + 1 = 16 and 112. For 10, which divides 110, it is
        // 12 and 120, not 110 itself.
        const int factors[] = {111, 56, 37, 28, 23, 19, 16, 14, 13, 12};
        const int products[] = {111, 112, 111, 112, 115, 114, 112, 112, 117, 120};
        for (int i = 0; i < 10; ++i)
            QTest::addRow("200/0 x %d", i + 1) << 110 << i + 1 << factors[i] << products[i];
        QTest::newRow("10/0 x 1") << 6 << 1 << 7 << 7;
        QTest::newRow("10/0 x 2") << 6 << 2 << 4 << 8;
    }
    void multiplicationAndDivisionForEachSmallNumber()
    {
        QFETCH(int, n);
        QFETCH(int, zahl2);
        QFETCH(int, factor);
        QFETCH(int, product);
        // Draws start at 0, the small number at 1, hence the minus one.
        ScriptedDraws times{{zahl2 - 1}};
        const Task m = drawNumbers(Kind::Multiplication, n, times.draw());
        QCOMPARE(m.Zahl1, factor);
        QCOMPARE(m.Zahl2, zahl2);
        QCOMPARE(m.Ergebnis, product);
        ScriptedDraws divided{{zahl2 - 1}};
        // The same draw must give the multiplication read backwards: its product is divided, and
        // its factor is the result.
        const Task d = drawNumbers(Kind::Division, n, divided.draw());
        QCOMPARE(d.Zahl1, product);
        QCOMPARE(d.Zahl2, zahl2);
        QCOMPARE(d.Ergebnis, factor);
    }

    void taskTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ergebnis");
        // The first column is the value of Kind: 0 addition, 1 subtraction, 2 multiplication, 3
        // division.
        QTest::newRow("multiplication 16 · 7") << 2 << 110 << QList<int>{6} << QString::fromUtf8("16 · 7 = ") << 112;
        QTest::newRow("division 112 : 7") << 3 << 110 << QList<int>{6} << "112 : 7 = " << 16;
        QTest::newRow("addition") << 0 << 110 << QList<int>{16, 24} << "17 + 25 = " << 42;
        // Both draws give 40, and 40 - 40 would be 0. The first number is raised to 41, so the
        // result is at least 1.
        QTest::newRow("subtraction shifted up") << 1 << 110 << QList<int>{39, 39} << "41 - 40 = " << 1;
        QTest::newRow("subtraction") << 1 << 110 << QList<int>{39, 9} << "40 - 10 = " << 30;
        // With n = 0 a draw of 0 still gives 1, so these tasks stay solvable instead of showing
        // zeros or dividing by one.
        QTest::newRow("no intake addition") << 0 << 0 << QList<int>{0, 0} << "1 + 1 = " << 2;
        QTest::newRow("no intake subtraction") << 1 << 0 << QList<int>{0, 0} << "2 - 1 = " << 1;
        QTest::newRow("no intake division") << 3 << 0 << QList<int>{0} << "1 : 1 = " << 1;
    }
    void taskTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, n);
        QFETCH(QList<int>, draws);
        QFETCH(QString, text);
        QFETCH(int, ergebnis);
        ScriptedDraws random(std::deque<int>(draws.begin(), draws.end()));
        const Task task = drawNumbers(Kind(kind), n, random.draw());
        QCOMPARE(taskText(Kind(kind), task), text);
        QCOMPARE(task.Ergebnis, ergebnis);
        // Nothing may be left over: a kind that drew fewer numbers would shift all later draws of
        // a real game.
        QVERIFY(random.draws.empty());
    }

    void subtractionDrawsFromTheFirstDraw()
    {
        ScriptedDraws random{{39, 39}};
        drawNumbers(Kind::Subtraction, 110, random.draw());
        // The second range is the first number, 40 from the draw 39, not n. This keeps the second
        // number from exceeding the first and the result from going negative.
        QCOMPARE(random.ranges, (std::vector<int>{110, 40}));
    }

    void starPaceFor17Plus25_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("pace");
        // The paces fit 84, which is 17 + 25 + 42, divided by q without the fraction. For q = 8
        // that is 10.5 and so 10; from q = 21 on the quotient is 4 or less and the lower limit of
        // 6 takes over.
        const int q[] = {1, 2, 3, 8, 10, 12, 21, 24, 27, 40};
        const int pace[] = {84, 42, 28, 10, 8, 7, 6, 6, 6, 6};
        for (int t = 1; t <= 10; ++t)
            QTest::addRow("tempo %d", t) << t << q[t - 1] << pace[t - 1];
    }
    void starPaceFor17Plus25()
    {
        QFETCH(int, tempo);
        QFETCH(int, q);
        QFETCH(int, pace);
        QCOMPARE(tempoFactor(tempo), q);
        QCOMPARE(starPace({17, 25, 42}, tempo, 0), pace);
    }

    void tempoZeroKeepsThePaceAtLeastSix()
    {
        QCOMPARE(starPace({17, 25, 42}, 0, 0), 6);
        // At tempo 0 the pace passed in is kept, only raised to 6 where it is smaller, as in the
        // line above.
        QCOMPARE(starPace({17, 25, 42}, 0, 42), 42);
    }

    void kindIsDrawnUntilATickedOneComesUp()
    {
        // The draws 0, 1 and 3 hit kinds that are not ticked and are thrown away; 2 is accepted.
        ScriptedDraws random{{0, 1, 3, 2}};
        QCOMPARE(drawKind({false, false, true, false}, random.draw()), Kind::Multiplication);
        QCOMPARE(random.ranges, (std::vector<int>{4, 4, 4, 4}));
        // With nothing ticked, drawing again would not come to an end. The empty script requires
        // the answer to come without a draw.
        ScriptedDraws none({});
        QCOMPARE(drawKind({false, false, false, false}, none.draw()), Kind::Addition);
    }

    void generatedTasksStayInTheirRanges()
    {
        runtime::Random random;
        // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
        random.setSeed(20261231);
        const Draw draw = [&](int k) { return random(k); };
        const TickedKinds additionAndDivision{true, false, false, true};
        for (const int obergrenze : {10, 30, 99, 200, 1000, 9999}) {
            for (int stufe = 0; stufe <= 85; stufe += 17) {
                const int n = span(std::uint8_t(stufe), obergrenze);
                const int m = nearestSquareRoot(n);
                // This is "nearest root" in whole numbers, since (m + 1/2) squared is m * m + m +
                // 1/4. For n = 110 and m = 10 it reads 90 < 110 <= 110, while m = 11 fails because
                // 110 < 110 is false.
                QVERIFY(m * m - m < n && n <= m * m + m);
                bool seen[4] = {};
                for (int i = 0; i < 400; ++i) {
                    const Kind kind = drawKind(additionAndDivision, draw);
                    QVERIFY(kind == Kind::Addition || kind == Kind::Division);
                    seen[int(kind)] = true;
                    // All four kinds are tried in each round, whatever drawKind() picked, since
                    // the ranges must hold for any choice of ticks.
                    for (const Kind each : {Kind::Addition, Kind::Subtraction, Kind::Multiplication, Kind::Division}) {
                        const Task a = drawNumbers(each, n, draw);
                        switch (each) {
                        case Kind::Addition:
                            QVERIFY(a.Zahl1 >= 1 && a.Zahl2 >= 1 && a.Zahl1 <= n / 2 && a.Zahl2 <= n / 2);
                            QVERIFY(a.Ergebnis == a.Zahl1 + a.Zahl2 && a.Ergebnis <= n);
                            break;
                        case Kind::Subtraction:
                            // Two equal draws raise the first number by 1, so it starts at 2 and
                            // can reach n + 1, as in n + 1 - n = 1.
                            QVERIFY(a.Zahl1 >= 2 && a.Zahl1 <= n + 1 && a.Zahl2 >= 1 && a.Zahl2 <= n);
                            QVERIFY(a.Ergebnis == a.Zahl1 - a.Zahl2 && a.Ergebnis >= 1 && a.Ergebnis <= n - 1);
                            break;
                        case Kind::Multiplication:
                            // The other factor is at least as large because n is above m * m - m:
                            // n / m then reaches m - 1, and one is added.
                            QVERIFY(a.Zahl2 >= 1 && a.Zahl2 <= m && a.Zahl1 >= a.Zahl2);
                            QVERIFY(a.Ergebnis == a.Zahl1 * a.Zahl2 && a.Ergebnis > n && a.Ergebnis <= n + a.Zahl2);
                            break;
                        case Kind::Division:
                            QVERIFY(a.Zahl2 >= 1 && a.Zahl2 <= m && a.Zahl1 % a.Zahl2 == 0);
                            QVERIFY(a.Zahl1 / a.Zahl2 == a.Ergebnis && a.Zahl1 > n && a.Zahl1 <= n + a.Zahl2);
                            break;
                        }
                        // The largest n here is 47995 with m = 219, so a product is at most 48214.
                        QVERIFY(a.Zahl1 < 50000 && a.Ergebnis < 50000);
                    }
                }
                QVERIFY(seen[0] && seen[3]);
            }
        }
    }

    void settingsFromMemoLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("obergrenze");
        QTest::addColumn<int>("tempo");
        // Both settings are read from the same text. The bound is kept within 10 to 9999 and the
        // tempo within 0 to 10; text that is no number gives 200 and 0.
        QTest::newRow("200") << "200" << 200 << 10;
        QTest::newRow("99") << "99" << 99 << 10;
        QTest::newRow("100") << "100" << 100 << 10;
        // One line can be too small for the bound and still be a valid tempo.
        QTest::newRow("5") << "5" << 10 << 5;
        QTest::newRow("-7") << "-7" << 10 << 0;
        QTest::newRow("10000") << "10000" << 9999 << 10;
        QTest::newRow("empty") << "" << 200 << 0;
        QTest::newRow("abc") << "abc" << 200 << 0;
        QTest::newRow("x alone") << "x" << 200 << 0;
        QTest::newRow("grouped") << "1.000" << 200 << 0;
        // Blanks are accepted before the number but not after it, as the next row shows.
        QTest::newRow("trailing blank") << "150 " << 200 << 0;
        QTest::newRow("two leading blanks") << "  150" << 150 << 10;
        QTest::newRow("plus") << "+150" << 150 << 10;
        QTest::newRow("dollar hex") << "$64" << 100 << 10;
        QTest::newRow("0x hex") << "0x64" << 100 << 10;
        QTest::newRow("0") << "0" << 10 << 0;
        QTest::newRow("2") << "2" << 10 << 2;
        QTest::newRow("11") << "11" << 11 << 10;
        QTest::newRow("-1") << "-1" << 10 << 0;
        QTest::newRow("Arabic-Indic 300") << QString::fromUtf8("٣٠٠") << 300 << 10;
        QTest::newRow("Persian 5") << QString::fromUtf8("۵") << 10 << 5;
        // Digits of different scripts may be mixed within one number.
        QTest::newRow("mixed 250") << QString::fromUtf8("2٥0") << 250 << 10;
    }
    void settingsFromMemoLines()
    {
        QFETCH(QString, line);
        QFETCH(int, obergrenze);
        QFETCH(int, tempo);
        QCOMPARE(rangeBoundFromLine(line), obergrenze);
        QCOMPARE(tempoFromLine(line), tempo);
    }

    void typenTextByteForByte_data()
    {
        QTest::addColumn<TickedKinds>("ticked");
        QTest::addColumn<QByteArray>("bytes");
        // Each ticked kind adds its sign with a blank on either side, hence two blanks between
        // signs and one at the end. The multiplication dot is the single byte B7 in Windows-1252.
        QTest::newRow("all four") << TickedKinds{true, true, true, true} << QByteArray("Typ(en):  +  -  \xB7  : ");
        QTest::newRow("addition") << TickedKinds{true, false, false, false} << QByteArray("Typ(en):  + ");
        QTest::newRow("multiplication") << TickedKinds{false, false, true, false} << QByteArray("Typ(en):  \xB7 ");
        QTest::newRow("none") << TickedKinds{false, false, false, false} << QByteArray("Typ(en): ");
    }
    void typenTextByteForByte()
    {
        QFETCH(TickedKinds, ticked);
        QFETCH(QByteArray, bytes);
        QCOMPARE(runtime::toWindows1252(kindsSummary(ticked)), bytes);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<bool>("right");
        QTest::newRow("42") << "42" << 42 << true;
        QTest::newRow("blanks around") << " 42 " << 42 << true;
        QTest::newRow("leading zero") << "042" << 42 << true;
        // Only the ends are trimmed, so a blank inside makes the answer wrong rather than joining
        // 4 and 2.
        QTest::newRow("inner blank") << "4 2" << 42 << false;
        QTest::newRow("plus sign") << "+42" << 42 << false;
        QTest::newRow("full stop") << "42." << 42 << false;
        QTest::newRow("letter") << "42a" << 42 << false;
        QTest::newRow("tab") << "\t42" << 42 << false;
        QTest::newRow("empty") << "" << 42 << false;
        QTest::newRow("blanks only") << "   " << 42 << false;
        QTest::newRow("other number") << "43" << 42 << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٤٢") << 42 << true;
        QTest::newRow("Persian digits") << QString::fromUtf8("۴۲") << 42 << true;
        QTest::newRow("mixed digits") << QString::fromUtf8("4٢") << 42 << true;
        QTest::newRow("Persian and Arabic-Indic") << QString::fromUtf8("۴٢") << 42 << true;
        QTest::newRow("Arabic-Indic, another number") << QString::fromUtf8("٤٣") << 42 << false;
        QTest::newRow("Arabic-Indic with inner blank") << QString::fromUtf8("٤ ٢") << 42 << false;
        QTest::newRow("Arabic decimal separator") << QString::fromUtf8("٤٢٫") << 42 << false;
        // Only Western, Arabic-Indic and Persian digits count. Other scripts are wrong even where
        // Unicode classes their characters as digits.
        QTest::newRow("Devanagari digits") << QString::fromUtf8("४२") << 42 << false;
        QTest::newRow("fullwidth digits") << QString::fromUtf8("４２") << 42 << false;
        QTest::newRow("max compared") << "2147483647" << 2147483647 << true;
        // One above the largest int must be rejected as too large, not wrapped into some other
        // number that might match.
        QTest::newRow("above max is wrong") << "2147483648" << 42 << false;
        QTest::newRow("very long is wrong") << "99999999999" << 42 << false;
    }
    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(int, ergebnis);
        QFETCH(bool, right);
        // Trims the text in place before the check, so the rows with blanks test the two functions
        // together.
        LeerzeichenEntfernen(typed);
        QCOMPARE(answerIsRight(typed, ergebnis), right);
    }

    void blanksAreRemovedOnlyAtTheEnds()
    {
        QString text = QStringLiteral("  4 2\t ");
        LeerzeichenEntfernen(text);
        // The tab is not a blank here: trimming stops at it, so it stays and makes an answer
        // wrong.
        QCOMPARE(text, QStringLiteral("4 2\t"));
        QString blanks = QStringLiteral("    ");
        LeerzeichenEntfernen(blanks);
        QVERIFY(blanks.isEmpty());
    }

    void fullStarRowOverridesRightAnswer()
    {
        exercise::Spielstand state;
        // A new Spielstand is before its first task, which by itself counts as time up, so this
        // must be cleared for the row to decide.
        state.beforeFirstTask = false;
        state.starRow = 37;
        // 37 stars are a full row, and the time limit outranks the answer, even a right one.
        QCOMPARE(outcome(timeIsUp(state), true), Outcome::TimeOut);
        state.starRow = 36;
        QCOMPARE(outcome(timeIsUp(state), true), Outcome::Right);
        QCOMPARE(outcome(timeIsUp(state), false), Outcome::Wrong);
        QCOMPARE(outcome(timeIsUp(exercise::Spielstand{}), false), Outcome::TimeOut); // before the first task
    }

    // The row a game starts with is the placeholder, and its time is up.
    void starRowShowsStarsOrThePlaceholder()
    {
        const exercise::Spielstand start;
        QCOMPARE(exercise::starRowCaption(start.starRow, start.beforeFirstTask),
                 QStringLiteral("oooooooooxoooooooooxoooooooooxooooooooox"));
        // With no task set there is nothing to answer, so a check made now yields a time-out, not
        // a wrong answer.
        QVERIFY(timeIsUp(start));
        // An empty row is empty text once a task has been set; the placeholder depends on the
        // flag, not on a count of 0.
        QCOMPARE(exercise::starRowCaption(0, false), QString());
        QCOMPARE(exercise::starRowCaption(3, false), QStringLiteral("***"));
        QCOMPARE(exercise::starRowCaption(37, false), QString(37, u'*'));
        QVERIFY(!rowFull(36));
        QVERIFY(rowFull(37));
    }
};

QTEST_GUILESS_MAIN(ExerciseTest)
#include "test_exercise.moc"
