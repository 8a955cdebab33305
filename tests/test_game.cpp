// SPDX-License-Identifier: LicenseRef-Zahlomat
// The exercises through the real window: the settings intake at the first
// task, the task shown, the answer judged with its texts, colours, beeps,
// counters and focus.
#include <QTest>

#include "support/GameWindow.h"
#include "ui/Look.h"
#include "runtime/Windows1252.h"

using namespace ui::colors;

namespace {
// The texts are compared whole with the caption of KorrekturL, so each \r and each space before it
// counts. fromUtf8 decodes the umlauts and the accent from the UTF-8 bytes of the source.
const QString prompt = QString::fromUtf8(
    "Tippe die Lösung ein und\rklicke danach auf \"Check\"\roder drücke die Eingabetaste!");
const QString rightText = QString::fromUtf8("\rJawohl, \rdiese Lösung ist richtig!");
const QString wrongText = QString::fromUtf8("Nein, \rdas ist leider falsch!\rProbier´s nochmal!");
const QString timeOutText = QString::fromUtf8("Schade, \rdie Zeit ist um!\rProbier´s nochmal!");
} // namespace

// Drives a GameWindow by keys, clicks and handler calls, then compares both what the controls show
// and the state in game().stand. Each test, and each data row, builds its own window, so no
// counters or settings carry over. The usual path is enter() on "neue Aufgabe" to set a task, then
// answer() to have a text judged. Right answers are built from stand.Ergebnis, so these tests hold
// whatever numbers were drawn.
class GameTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the limits of the intake. A range below 10 becomes 10 and a tempo is held to 0
    // to 10, so "11" gives 10 and "-1" gives 0. Text that is no number gives range 200 and tempo
    // 0. The task font is 96 pixels up to a range of 99 and 48 from 100 on, and the star row shows
    // only with a tempo above 0.
    void intakeTakesTheSettings_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("tempoLine");
        QTest::addColumn<int>("obergrenze");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("taskFont");
        QTest::addColumn<bool>("starRow");
        QTest::newRow("start values") << "200"
                                      << "2" << 200 << 2 << 48 << true;
        QTest::newRow("99 keeps the large font") << "99"
                                                 << "0" << 99 << 0 << 96 << false;
        QTest::newRow("100") << "100"
                             << "11" << 100 << 10 << 48 << true;
        QTest::newRow("second line ignored") << "150\n5000"
                                             << "2\n9" << 150 << 2 << 48 << true;
        QTest::newRow("garbage") << "abc"
                                 << "x" << 200 << 0 << 48 << false;
        QTest::newRow("too small, negative tempo") << "5"
                                                   << "-1" << 10 << 0 << 96 << false;
        QTest::newRow("empty") << ""
                               << "" << 200 << 0 << 48 << false;
    }
    void intakeTakesTheSettings()
    {
        QFETCH(QString, max);
        QFETCH(QString, tempoLine);
        QFETCH(int, obergrenze);
        QFETCH(int, tempo);
        QFETCH(int, taskFont);
        QFETCH(bool, starRow);
        GameWindow f;
        f.MaxM()->setPlainText(max);
        f.TempoM()->setPlainText(tempoLine);
        // The memos must be filled before this key, because the first task is what reads them.
        f.enter();
        QCOMPARE(f.game().stand.Obergrenze, obergrenze);
        QCOMPARE(f.game().stand.Tempo, tempo);
        QCOMPARE(f.AufgabeL()->font().pixelSize(), taskFont);
        // isHidden() asks for the control's own flag, so the result does not depend on whether its
        // parents are on screen.
        QCOMPARE(!f.ZeitL()->isHidden(), starRow);
        QVERIFY(f.VorgabenP()->isHidden());
    }

    // Addition is ticked only when all four boxes are clear; division alone stays alone. The lists
    // follow the box order +, -, \xB7, :. The byte \xB7 is the middle dot in Windows-1252, and the
    // space after it ends the hex escape.
    void intakeTicksAdditionWhenNoOtherKind_data()
    {
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<QList<bool>>("after");
        QTest::addColumn<QByteArray>("typenText");
        QTest::newRow("all cleared") << QList<bool>{false, false, false, false}
                                     << QList<bool>{true, false, false, false} << QByteArray("Typ(en):  + ");
        QTest::newRow("only multiplication") << QList<bool>{false, false, true, false}
                                             << QList<bool>{false, false, true, false} << QByteArray("Typ(en):  \xB7 ");
        QTest::newRow("division without addition")
            << QList<bool>{false, false, false, true} << QList<bool>{false, false, false, true}
            << QByteArray("Typ(en):  : ");
        QTest::newRow("all four") << QList<bool>{true, true, true, true} << QList<bool>{true, true, true, true}
                                  << QByteArray("Typ(en):  +  -  \xB7  : ");
    }
    void intakeTicksAdditionWhenNoOtherKind()
    {
        QFETCH(QList<bool>, before);
        QFETCH(QList<bool>, after);
        QFETCH(QByteArray, typenText);
        GameWindow f;
        ui::CheckBox* boxes[] = {f.RechenartCB(0), f.RechenartCB(1), f.RechenartCB(2), f.RechenartCB(3)};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setChecked(before[i]);
        f.enter(); // the boxes gave the focus back to "neue Aufgabe"
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->isChecked(), after[i]);
        // The expected text is held as Windows-1252 bytes, so the caption is converted before the
        // comparison.
        QCOMPARE(runtime::toWindows1252(f.game().stand.TypenText), typenText);
        // The kind is drawn anew for each task, so one task would prove little; twenty give an
        // unticked kind a fair chance to show up. The answer "0" may be right or wrong: either way
        // the check enables "neue Aufgabe" again.
        for (int i = 0; i < 20; ++i) {
            QVERIFY(after[int(f.game().stand.Rechenart)]);
            f.answer(QStringLiteral("0"));
            QTest::keyClick(f.newB(), Qt::Key_Return);
        }
    }

    void newTaskPreparesTheAnswer()
    {
        GameWindow f;
        f.enter();
        QVERIFY(!f.AufgabeL()->caption().isEmpty());
        QVERIFY(f.AufgabeL()->caption().endsWith(QStringLiteral(" = ")));
        QCOMPARE(f.KorrekturL()->caption(), prompt);
        QCOMPARE(ui::fontColor(f.KorrekturL()), clNavy);
        QVERIFY(!f.KorrekturL()->isHidden());
        QVERIFY(!f.newB()->isEnabled());
        QVERIFY(f.CheckB()->isEnabled());
        QVERIFY(!f.LoesungE()->isReadOnly());
        QCOMPARE(f.ZeitL()->caption(), QString());
        QVERIFY(f.game().stand.ZeitLaeuft);
        QCOMPARE(f.focused(), f.LoesungE());
        // The pace depends on the operands, which this test does not fix, so only its lower bound
        // is checked.
        QVERIFY(f.game().stand.SternTakt >= 6);
    }

    // The level counts checks, not successes. With these three boxes clear only addition can come
    // up, and its addends start at 1, so "0" is wrong each time and still raises the level.
    void levelRisesWithEveryThirdCheck()
    {
        GameWindow f;
        f.RechenartCB(1)->setChecked(false);
        f.RechenartCB(2)->setChecked(false);
        f.RechenartCB(3)->setChecked(false);
        for (int attempt = 0; attempt < 30; ++attempt) {
            QTest::keyClick(f.newB(), Qt::Key_Return);
            QCOMPARE(int(f.game().stand.Stufe), attempt / 3);
            // The span grows by a twentieth of the range per level: 11 * 200 / 20 = 110 at level
            // 0, so addends up to 55, and 20 * 200 / 20 = 200 at level 9, so addends up to 100.
            const int n = (attempt / 3 + 11) * 200 / 20;
            QVERIFY(f.game().stand.Zahl1 <= n / 2 && f.game().stand.Zahl2 <= n / 2);
            f.answer(QStringLiteral("0"));
        }
    }

    // The limit lies between 36 and 37 stars: at 37 even the right number counts as a time-out. A
    // right answer leaves the star row standing, the two failures empty it.
    void answerOutcomes_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("titleBlock");
        QTest::addColumn<int>("beep");
        QTest::addColumn<int>("erfolge");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("rowAfter");
        QTest::newRow("right") << true << 0 << rightText << clGreen << clGreen << int(ui::Beep::MB_OK) << 1 << true
                               << "";
        QTest::newRow("right with 36 stars")
            << true << 36 << rightText << clGreen << clGreen << int(ui::Beep::MB_OK) << 1 << true << QString(36, u'*');
        QTest::newRow("wrong") << false << 5 << wrongText << clRed << clMaroon << int(ui::Beep::MB_ICONERROR) << 0
                               << false << "";
        QTest::newRow("right but 37 stars")
            << true << 37 << timeOutText << clMaroon << clMaroon << int(ui::Beep::MB_ICONERROR) << 0 << false << "";
    }
    void answerOutcomes()
    {
        QFETCH(bool, right);
        QFETCH(int, stars);
        QFETCH(QString, text);
        QFETCH(QColor, ink);
        QFETCH(QColor, titleBlock);
        QFETCH(int, beep);
        QFETCH(int, erfolge);
        QFETCH(bool, readOnly);
        QFETCH(QString, rowAfter);
        GameWindow f;
        f.enter();
        for (int i = 0; i < stars; ++i)
            f.addStar();
        // One more than the result is wrong for any task.
        f.answer(QString::number(f.game().stand.Ergebnis + (right ? 0 : 1)));
        QCOMPARE(f.KorrekturL()->caption(), text);
        QCOMPARE(ui::fontColor(f.KorrekturL()), ink);
        QCOMPARE(ui::color(f.TitelP()), titleBlock);
        // Comparing the whole list also catches a second beep.
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep(beep)});
        QCOMPARE(int(f.game().stand.Erfolge), erfolge);
        QCOMPARE(f.PlusL()->caption(), QString::number(erfolge));
        QCOMPARE(f.AnzahlL()->caption(), QStringLiteral("1"));
        QCOMPARE(f.LoesungE()->isReadOnly(), readOnly);
        QCOMPARE(f.ZeitL()->caption(), rowAfter);
        // After a failure the time runs on and the field stays open for another try; only a right
        // answer stops the clock and locks the field.
        QCOMPARE(f.game().stand.ZeitLaeuft, !readOnly);
        QCOMPARE(f.focused(), readOnly ? static_cast<QWidget*>(f.newB()) : f.LoesungE());
        QVERIFY(f.newB()->isEnabled());
        QVERIFY(!f.CheckB()->isEnabled());
    }

    // Both numbers exceed a 32-bit int, the second by just one. They must be judged like other
    // answers, with no message reported.
    void tooLongAnswerIsWrongWithoutErrorBox()
    {
        GameWindow f;
        f.enter();
        f.answer(QStringLiteral("99999999999"));
        QVERIFY(f.reporter.messages.isEmpty());
        QCOMPARE(f.KorrekturL()->caption(), wrongText);
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep::MB_ICONERROR});
        // The wrong answer emptied the row, so a full 37 stars are needed to reach the time-out.
        for (int i = 0; i < 37; ++i)
            f.addStar();
        f.answer(QStringLiteral("2147483648"));
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
        QVERIFY(f.reporter.messages.isEmpty());
    }

    // The answer typed on an Arabic or Persian keyboard, or partly on it.
    void answerInOtherDigitsIsRight_data()
    {
        QTest::addColumn<char16_t>("zero"); // of the digits typed
        QTest::addColumn<bool>("mixed");    // the first digit typed as 0-9
        QTest::newRow("Arabic-Indic") << u'\u0660' << false;
        QTest::newRow("Persian") << u'\u06F0' << false;
        QTest::newRow("mixed with 0-9") << u'\u0660' << true;
    }
    void answerInOtherDigitsIsRight()
    {
        QFETCH(char16_t, zero);
        QFETCH(bool, mixed);
        GameWindow f;
        f.enter();
        QString typed = QString::number(f.game().stand.Ergebnis);
        // Shifts each digit by its distance from '0': with zero U+0660, "42" becomes U+0664
        // U+0662. In the mixed row the 4 stays as it is. The sum holds for digits only, not for a
        // sign.
        for (qsizetype i = mixed ? 1 : 0; i < typed.size(); ++i)
            typed[i] = QChar(zero + (typed[i].unicode() - u'0'));
        f.answer(typed);
        QCOMPARE(f.KorrekturL()->caption(), rightText);
        // The field keeps the characters as typed; reading them as a number does not rewrite them.
        QCOMPARE(f.LoesungE()->text(), typed);
        QCOMPARE(int(f.game().stand.Erfolge), 1);
    }

    // The check button is off after the first check, yet Enter in the field still judges. Blanks
    // around the number are ignored.
    void wrongAnswerCanBeCorrectedWithEnter()
    {
        GameWindow f;
        f.enter();
        f.answer(QStringLiteral("x"));
        QVERIFY(!f.CheckB()->isEnabled());
        QCOMPARE(f.LoesungE()->text(), QStringLiteral("x"));
        f.answer(QStringLiteral(" ") + QString::number(f.game().stand.Ergebnis) + QStringLiteral(" "));
        QCOMPARE(f.KorrekturL()->caption(), rightText);
        QCOMPARE(int(f.game().stand.Versuche), 2);
    }

    void readOnlyRightAnswerIsJudgedAgain()
    {
        GameWindow f;
        f.enter();
        f.answer(QString::number(f.game().stand.Ergebnis));
        // A right answer moves the focus to "neue Aufgabe", where Enter would set a new task
        // instead of judging again.
        QVERIFY(ui::requestFocus(f.LoesungE()));
        f.enter();
        QCOMPARE(int(f.game().stand.Versuche), 2);
        QCOMPARE(int(f.game().stand.Erfolge), 2);
        // Each of the two successes uncovered a tile, 26 - 2 = 24.
        QCOMPARE(int(f.KachelnZaehlen()), 24);
    }

    void countersWrapAt256()
    {
        GameWindow f;
        f.enter();
        // The handler is called directly because the button is disabled after the first check and
        // would ignore a click.
        for (int i = 0; i < 255; ++i)
            f.CheckBClick(f.CheckB());
        QCOMPARE(f.AnzahlL()->caption(), QStringLiteral("255"));
        f.game().stand.Erfolge = 255;
        f.answer(QString::number(f.game().stand.Ergebnis));
        QCOMPARE(f.AnzahlL()->caption(), QStringLiteral("0"));
        QCOMPARE(f.PlusL()->caption(), QStringLiteral("0"));
        // The next task takes the settings again and starts at level 0.
        f.game().stand.Obergrenze = 0;
        // The check counter is back at 0, which makes the intake due. The range was cleared just
        // before, so the 200 can only come from the memo.
        QTest::keyClick(f.newB(), Qt::Key_Return);
        QCOMPARE(f.game().stand.Obergrenze, 200);
        QCOMPARE(int(f.game().stand.Stufe), 0);
    }

    // The early check raises the counter to 1, so the next task skips the intake and works with a
    // range of 0.
    void checkBeforeTheFirstTaskIsATimeOut()
    {
        GameWindow f;
        QVERIFY(ui::requestFocus(f.LoesungE()));
        f.answer(QStringLiteral("5"));
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
        QCOMPARE(int(f.game().stand.Versuche), 1);
        QTest::keyClick(f.newB(), Qt::Key_Return);
        QVERIFY(!f.VorgabenP()->isHidden()); // the intake did not run
        QCOMPARE(f.game().stand.Obergrenze, 0);
        // A range of 0 gives a span of 0 and the smallest operands: 1 + 1 = 2 for addition, and 1
        // for the other kinds.
        QCOMPARE(f.game().stand.Ergebnis, f.game().stand.Rechenart == exercise::Kind::Addition ? 2 : 1);
        QCOMPARE(f.game().stand.SternTakt, 6);
    }

    // The end panel blocks Enter in the answer field, but not a mouse click on the check button,
    // which still counts.
    void enterIsIgnoredWhileTheEndPanelShows()
    {
        GameWindow f;
        f.enter();
        f.SpielEnde();
        f.answer(QString::number(f.game().stand.Ergebnis));
        QCOMPARE(int(f.game().stand.Versuche), 0);
        QTest::mouseClick(f.CheckB(), Qt::LeftButton);
        QCOMPARE(int(f.game().stand.Versuche), 1);
    }

    void helpIsHiddenByTaskAndCheck()
    {
        GameWindow f;
        QTest::keyClick(f.HilfeBB(), Qt::Key_Return);
        QVERIFY(!f.HilfeP()->isHidden());
        QTest::keyClick(f.newB(), Qt::Key_Return);
        QVERIFY(f.HilfeP()->isHidden());
        // Help toggles, so it has to be hidden at this point for the call to show it again.
        f.HilfeBBClick(f.HilfeBB());
        f.answer(QStringLiteral("0"));
        QVERIFY(f.HilfeP()->isHidden());
    }
};

// The tests need widgets, so this main creates a QApplication. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(GameTest)
#include "test_game.moc"
