// The exercises through the real window: the settings intake at the first
// task, the task shown, the answer judged with its texts, colours, beeps,
// counters and focus.
#include <QTest>

#include "support/Fakes.h"
#include "ui/Look.h"
#include "ui/Windows1252.h"

using namespace ui::colors;

namespace {
const QString prompt = QString::fromUtf8("Tippe die Lösung ein und\rklicke danach auf \"Check\"\roder drücke die Eingabetaste!");
const QString richtigText = QString::fromUtf8("\rJawohl, \rdiese Lösung ist richtig!");
const QString falschText = QString::fromUtf8("Nein, \rdas ist leider falsch!\rProbier´s nochmal!");
const QString zeitText = QString::fromUtf8("Schade, \rdie Zeit ist um!\rProbier´s nochmal!");
} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void intakeTakesTheSettings_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<int>("obergrenze");
        QTest::addColumn<int>("tempoWert");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<bool>("sterne");
        QTest::newRow("start values") << "200" << "2" << 200 << 2 << 48 << true;
        QTest::newRow("99 keeps the large font") << "99" << "0" << 99 << 0 << 96 << false;
        QTest::newRow("100") << "100" << "11" << 100 << 10 << 48 << true;
        QTest::newRow("second line ignored") << "150\n5000" << "2\n9" << 150 << 2 << 48 << true;
        QTest::newRow("garbage") << "abc" << "x" << 200 << 0 << 48 << false;
        QTest::newRow("too small, negative tempo") << "5" << "-1" << 10 << 0 << 96 << false;
        QTest::newRow("empty") << "" << "" << 200 << 0 << 48 << false;
    }
    void intakeTakesTheSettings()
    {
        QFETCH(QString, max);
        QFETCH(QString, tempo);
        QFETCH(int, obergrenze);
        QFETCH(int, tempoWert);
        QFETCH(int, schrift);
        QFETCH(bool, sterne);
        Fenster f;
        f->MaxM->setPlainText(max);
        f->TempoM->setPlainText(tempo);
        f.enter();
        QCOMPARE(f->Spiel.Obergrenze, obergrenze);
        QCOMPARE(f->Spiel.Tempo, tempoWert);
        QCOMPARE(f->AufgabeL->font().pixelSize(), schrift);
        QCOMPARE(!f->ZeitL->isHidden(), sterne);
        QVERIFY(f->VorgabenP->isHidden());
    }

    void intakeTicksAdditionWhenNoOtherKind_data()
    {
        QTest::addColumn<QList<bool>>("vorher");
        QTest::addColumn<QList<bool>>("nachher");
        QTest::addColumn<QByteArray>("typen");
        QTest::newRow("all cleared") << QList<bool>{false, false, false, false} << QList<bool>{true, false, false, false}
                                     << QByteArray("Typ(en):  + ");
        QTest::newRow("only multiplication") << QList<bool>{false, false, true, false}
                                             << QList<bool>{false, false, true, false} << QByteArray("Typ(en):  \xB7 ");
        QTest::newRow("division without addition") << QList<bool>{false, false, false, true}
                                                   << QList<bool>{false, false, false, true} << QByteArray("Typ(en):  : ");
        QTest::newRow("all four") << QList<bool>{true, true, true, true} << QList<bool>{true, true, true, true}
                                  << QByteArray("Typ(en):  +  -  \xB7  : ");
    }
    void intakeTicksAdditionWhenNoOtherKind()
    {
        QFETCH(QList<bool>, vorher);
        QFETCH(QList<bool>, nachher);
        QFETCH(QByteArray, typen);
        Fenster f;
        ui::CheckBox* boxes[] = {f->RechenartCB1, f->RechenartCB2, f->RechenartCB3, f->RechenartCB4};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setChecked(vorher[i]);
        f.enter();  // the boxes gave the focus back to "neue Aufgabe"
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->isChecked(), nachher[i]);
        QCOMPARE(ui::toWindows1252(f->Spiel.TypenText), typen);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(nachher[int(f->Spiel.Rechenart)]);
            f.antworten(QStringLiteral("0"));
            QTest::keyClick(f->newB, Qt::Key_Return);
        }
    }

    void newTaskPreparesTheAnswer()
    {
        Fenster f;
        f.enter();
        QVERIFY(!f->AufgabeL->caption().isEmpty());
        QVERIFY(f->AufgabeL->caption().endsWith(QStringLiteral(" = ")));
        QCOMPARE(f->KorrekturL->caption(), prompt);
        QCOMPARE(ui::fontColor(f->KorrekturL), clNavy);
        QVERIFY(!f->KorrekturL->isHidden());
        QVERIFY(!f->newB->isEnabled());
        QVERIFY(f->CheckB->isEnabled());
        QVERIFY(!f->LoesungE->isReadOnly());
        QCOMPARE(f->ZeitL->caption(), QString());
        QVERIFY(f->Spiel.ZeitLaeuft);
        QCOMPARE(f.fokus(), f->LoesungE);
        QVERIFY(f->Spiel.SternTakt >= 6);
    }

    void levelRisesWithEveryThirdCheck()
    {
        Fenster f;
        f->RechenartCB2->setChecked(false);
        f->RechenartCB3->setChecked(false);
        f->RechenartCB4->setChecked(false);
        for (int versuch = 0; versuch < 30; ++versuch) {
            QTest::keyClick(f->newB, Qt::Key_Return);
            QCOMPARE(int(f->Spiel.Stufe), versuch / 3);
            const int n = (versuch / 3 + 11) * 200 / 20;
            QVERIFY(f->Spiel.Zahl1 <= n / 2 && f->Spiel.Zahl2 <= n / 2);
            f.antworten(QStringLiteral("0"));
        }
    }

    void answerOutcomes_data()
    {
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<int>("sterne");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("schrift");
        QTest::addColumn<QColor>("titel");
        QTest::addColumn<int>("beep");
        QTest::addColumn<int>("erfolge");
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<QString>("reiheDanach");
        QTest::newRow("right") << true << 0 << richtigText << clGreen << clGreen << int(ui::Beep::MB_OK) << 1 << true << "";
        QTest::newRow("right with 36 stars") << true << 36 << richtigText << clGreen << clGreen << int(ui::Beep::MB_OK) << 1
                                             << true << QString(36, u'*');
        QTest::newRow("wrong") << false << 5 << falschText << clRed << clMaroon << int(ui::Beep::MB_ICONERROR) << 0 << false << "";
        QTest::newRow("right but 37 stars") << true << 37 << zeitText << clMaroon << clMaroon << int(ui::Beep::MB_ICONERROR)
                                            << 0 << false << "";
    }
    void answerOutcomes()
    {
        QFETCH(bool, richtig);
        QFETCH(int, sterne);
        QFETCH(QString, text);
        QFETCH(QColor, schrift);
        QFETCH(QColor, titel);
        QFETCH(int, beep);
        QFETCH(int, erfolge);
        QFETCH(bool, nurLesen);
        QFETCH(QString, reiheDanach);
        Fenster f;
        f.enter();
        f->ZeitL->setCaption(QString(sterne, u'*'));
        f.antworten(QString::number(f->Spiel.Ergebnis + (richtig ? 0 : 1)));
        QCOMPARE(f->KorrekturL->caption(), text);
        QCOMPARE(ui::fontColor(f->KorrekturL), schrift);
        QCOMPARE(ui::color(f->TitelP), titel);
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep(beep)});
        QCOMPARE(int(f->Spiel.Erfolge), erfolge);
        QCOMPARE(f->PlusL->caption(), QString::number(erfolge));
        QCOMPARE(f->AnzahlL->caption(), QStringLiteral("1"));
        QCOMPARE(f->LoesungE->isReadOnly(), nurLesen);
        QCOMPARE(f->ZeitL->caption(), reiheDanach);
        QCOMPARE(f->Spiel.ZeitLaeuft, !nurLesen);
        QCOMPARE(f.fokus(), nurLesen ? static_cast<QWidget*>(f->newB) : f->LoesungE);
        QVERIFY(f->newB->isEnabled());
        QVERIFY(!f->CheckB->isEnabled());
    }

    void tooLongAnswerIsWrongWithoutErrorBox()
    {
        Fenster f;
        f.enter();
        f.antworten(QStringLiteral("99999999999"));
        QVERIFY(f.reporter.messages.isEmpty());
        QCOMPARE(f->KorrekturL->caption(), falschText);
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep::MB_ICONERROR});
        f->ZeitL->setCaption(QString(37, u'*'));
        f.antworten(QStringLiteral("2147483648"));
        QCOMPARE(f->KorrekturL->caption(), zeitText);
        QVERIFY(f.reporter.messages.isEmpty());
    }

    void wrongAnswerCanBeCorrectedWithEnter()
    {
        Fenster f;
        f.enter();
        f.antworten(QStringLiteral("x"));
        QVERIFY(!f->CheckB->isEnabled());
        QCOMPARE(f->LoesungE->text(), QStringLiteral("x"));
        f.antworten(QStringLiteral(" ") + QString::number(f->Spiel.Ergebnis) + QStringLiteral(" "));
        QCOMPARE(f->KorrekturL->caption(), richtigText);
        QCOMPARE(int(f->Spiel.Versuche), 2);
    }

    void readOnlyRightAnswerIsJudgedAgain()
    {
        Fenster f;
        f.enter();
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QVERIFY(ui::requestFocus(f->LoesungE));
        f.enter();
        QCOMPARE(int(f->Spiel.Versuche), 2);
        QCOMPARE(int(f->Spiel.Erfolge), 2);
        QCOMPARE(int(f->KachelnZaehlen()), 24);
    }

    void countersWrapAt256()
    {
        Fenster f;
        f.enter();
        for (int i = 0; i < 255; ++i)
            f->CheckBClick(f->CheckB);
        QCOMPARE(f->AnzahlL->caption(), QStringLiteral("255"));
        f->Spiel.Erfolge = 255;
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QCOMPARE(f->AnzahlL->caption(), QStringLiteral("0"));
        QCOMPARE(f->PlusL->caption(), QStringLiteral("0"));
        // The next task takes the settings again and starts at level 0.
        f->Spiel.Obergrenze = 0;
        QTest::keyClick(f->newB, Qt::Key_Return);
        QCOMPARE(f->Spiel.Obergrenze, 200);
        QCOMPARE(int(f->Spiel.Stufe), 0);
    }

    void checkBeforeTheFirstTaskIsATimeOut()
    {
        Fenster f;
        QVERIFY(ui::requestFocus(f->LoesungE));
        f.antworten(QStringLiteral("5"));
        QCOMPARE(f->KorrekturL->caption(), zeitText);
        QCOMPARE(int(f->Spiel.Versuche), 1);
        QTest::keyClick(f->newB, Qt::Key_Return);
        QVERIFY(!f->VorgabenP->isHidden());  // the intake did not run
        QCOMPARE(f->Spiel.Obergrenze, 0);
        QCOMPARE(f->Spiel.Ergebnis, f->Spiel.Rechenart == exercise::Art::Addition ? 2 : 1);
        QCOMPARE(f->Spiel.SternTakt, 6);
    }

    void enterIsIgnoredWhileTheEndPanelShows()
    {
        Fenster f;
        f.enter();
        f->SchlussP->show();
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QCOMPARE(int(f->Spiel.Versuche), 0);
        QTest::mouseClick(f->CheckB, Qt::LeftButton);
        QCOMPARE(int(f->Spiel.Versuche), 1);
    }

    void helpIsHiddenByTaskAndCheck()
    {
        Fenster f;
        QTest::keyClick(f->HilfeBB, Qt::Key_Return);
        QVERIFY(!f->HilfeP->isHidden());
        QTest::keyClick(f->newB, Qt::Key_Return);
        QVERIFY(f->HilfeP->isHidden());
        f->HilfeBBClick(f->HilfeBB);
        f.antworten(QStringLiteral("0"));
        QVERIFY(f->HilfeP->isHidden());
    }
};

QTEST_MAIN(GameTest)
#include "test_game.moc"
