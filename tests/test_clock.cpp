// The clock driven tick by tick: the star row and its time limit, the
// finale's timeline, and the help panel and focus rules around them.
#include <QScrollBar>
#include <QTest>

#include "support/Fakes.h"
#include "ui/Look.h"

namespace {
const QString zeitText = QString::fromUtf8("Schade, \rdie Zeit ist um!\rProbier´s nochmal!");

// Starts a task with the given pace, with Ticks at the given phase.
void aufgabeMitTakt(Fenster& f, int takt, int phase)
{
    f.enter();
    f->Spiel.SternTakt = takt;
    f->Spiel.Ticks = phase;
}

// Ticks until the check of a time-out has run; returns how many ticks it took.
int ticksBisZeitablauf(Fenster& f, int grenze = 100000)
{
    const int versuche = f->Spiel.Versuche;
    for (int n = 1; n <= grenze; ++n) {
        f.ticks(1);
        if (f->Spiel.Versuche != versuche)
            return n;
    }
    return -1;
}
} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void firstTickSetsTheTenMillisecondPeriod()
    {
        Fenster f;
        QCOMPARE(f->Timer1->interval(), 1000);
        f.ticks(1);
        QCOMPARE(f->Timer1->interval(), 10);
        QCOMPARE(f->Spiel.Ticks, 1);
    }

    void tickCounterWraps()
    {
        Fenster f;
        f->Spiel.Ticks = 99999;
        f.ticks(2);
        QCOMPARE(f->Spiel.Ticks, 1);
    }

    void beforeTheFirstTaskTheClockOnlyCounts()
    {
        Fenster f;
        f.ticks(5000);
        QCOMPARE(f->ZeitL->caption().size(), 40);
        QCOMPARE(int(f->Spiel.Versuche), 0);
        QVERIFY(f.sound.beeps.empty());
    }

    void timeLimitWindow_data()
    {
        QTest::addColumn<int>("takt");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("nach");
        for (int phase = 0; phase < 6; ++phase)
            QTest::addRow("pace 6 phase %d", phase) << 6 << phase << 222 - phase;
        QTest::newRow("pace 42 star on the first tick") << 42 << 41 << 36 * 42 + 1;
        QTest::newRow("pace 42 star on the last tick") << 42 << 42 << 37 * 42;
        QTest::newRow("pace 100") << 100 << 0 << 3700;
    }
    void timeLimitWindow()
    {
        QFETCH(int, takt);
        QFETCH(int, phase);
        QFETCH(int, nach);
        Fenster f;
        aufgabeMitTakt(f, takt, phase);
        const int n = ticksBisZeitablauf(f);
        QCOMPARE(n, nach);
        QVERIFY(n >= 36 * takt + 1 && n <= 37 * takt);
        QCOMPARE(f->KorrekturL->caption(), zeitText);
        QCOMPARE(f->ZeitL->caption(), QString());
        QVERIFY(f->Spiel.ZeitLaeuft);
        QCOMPARE(f.fokus(), f->LoesungE);
    }

    void rightAnswerTypedButNotSentTimesOut()
    {
        Fenster f;
        aufgabeMitTakt(f, 6, 0);
        f->LoesungE->setText(QString::number(f->Spiel.Ergebnis));
        ticksBisZeitablauf(f);
        QCOMPARE(f->KorrekturL->caption(), zeitText);
        QCOMPARE(int(f->Spiel.Erfolge), 0);
    }

    void unansweredTaskTimesOutAgainAndAgain()
    {
        Fenster f;
        aufgabeMitTakt(f, 6, 0);
        for (int mal = 1; mal <= 4; ++mal) {
            const int n = ticksBisZeitablauf(f, 1000);
            QVERIFY(n >= 217 && n <= 222);
            QCOMPARE(int(f->Spiel.Versuche), mal);
        }
        QCOMPARE(f.sound.beeps.size(), std::size_t(4));
    }

    void rightAnswerStopsTheRowAndKeepsItsStars()
    {
        Fenster f;
        aufgabeMitTakt(f, 6, 0);
        f.ticks(60);
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QCOMPARE(f->ZeitL->caption(), QString(10, u'*'));
        f.ticks(3000);
        QCOMPARE(f->ZeitL->caption(), QString(10, u'*'));
        QCOMPARE(int(f->Spiel.Versuche), 1);
    }

    void tempoZeroNeverAddsAStar()
    {
        Fenster f;
        f->TempoM->setPlainText(QStringLiteral("0"));
        f.enter();
        QVERIFY(f->ZeitL->isHidden());
        QCOMPARE(f->Spiel.SternTakt, 6);
        f.ticks(10000);
        QCOMPARE(f->ZeitL->caption(), QString());
        QCOMPARE(int(f->Spiel.Versuche), 0);
    }

    void starGapAcrossTheWrap()
    {
        Fenster f;
        aufgabeMitTakt(f, 7, 99990);
        QList<int> sternTicks;
        for (int n = 1; n <= 40; ++n) {
            const qsizetype vorher = f->ZeitL->caption().size();
            f.ticks(1);
            if (f->ZeitL->caption().size() > vorher)
                sternTicks << n;
        }
        // 99995 is a multiple of 7; then 7, 14 ... after the wrap: a gap of 7 + 100000 mod 7 = 12.
        QCOMPARE(sternTicks, (QList<int>{5, 17, 24, 31, 38}));
    }

    void finaleTimeline_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<QRect>("arbeit");
        QTest::addColumn<bool>("titel");
        QTest::addColumn<bool>("knopf");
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
        QFETCH(QRect, arbeit);
        QFETCH(bool, titel);
        QFETCH(bool, knopf);
        Fenster f;
        f->FotoNr = 1;
        f->Fotos[1].Titel = QStringLiteral("Ein sehr langer Titel über die Haldenauer Höhe");
        f->SpielEnde();
        QCOMPARE(f.sound.beeps, std::vector<ui::Beep>{ui::Beep::MB_OK});
        QVERIFY(!f->newB->isEnabled());
        QCOMPARE(f->Spiel.Tempo, 0);
        f.ticks(tick);
        QCOMPARE(f->ArbeitsP->geometry(), arbeit);
        QCOMPARE(!f->jpgTitelP->isHidden(), titel);
        if (titel)
            QCOMPARE(f->jpgTitelP->caption(), f->Fotos[1].Titel);
        QCOMPARE(!f->Ende2B->isHidden(), knopf);
        if (knopf) {
            QCOMPARE(f.fokus(), f->Ende2B);
            QCOMPARE(f->Ende2B->text(), QStringLiteral("Programmende"));
        }
    }

    void finaleWithoutTitle_data()
    {
        QTest::addColumn<int>("fotoNr");
        QTest::addColumn<QString>("titel");
        QTest::newRow("no photo") << 0 << "Titel";
        QTest::newRow("empty title") << 1 << "";
    }
    void finaleWithoutTitle()
    {
        QFETCH(int, fotoNr);
        QFETCH(QString, titel);
        Fenster f;
        f->FotoNr = fotoNr;
        f->Fotos[1].Titel = titel;
        f->SpielEnde();
        for (int t = 0; t < 2130; ++t) {
            f.ticks(1);
            QVERIFY(f->jpgTitelP->isHidden());
        }
        QVERIFY(!f->Ende2B->isHidden());
    }

    void repeatedEndOfGamePausesTheFinale()
    {
        Fenster f;
        f->SpielEnde();
        f.ticks(300);
        const QRect mitten = f->ArbeitsP->geometry();
        QCOMPARE(mitten, QRect(218, 151, 530, 364));
        f->SpielEnde();
        f.ticks(199);
        QCOMPARE(f->ArbeitsP->geometry(), mitten);
        f.ticks(1);
        QCOMPARE(f->ArbeitsP->geometry(), QRect(219, 152, 528, 362));
        QCOMPARE(f.sound.beeps.size(), std::size_t(2));
    }

    void newTaskWithNoTileLeftEndsTheGame()
    {
        Fenster f;
        f.enter();
        for (auto* k : f->Kacheln)
            k->hide();
        f.antworten(QString::number(f->Spiel.Ergebnis));  // finds no tile: the end of the game
        QVERIFY(!f->SchlussP->isHidden());
        QVERIFY(!f->newB->isEnabled());
        QCOMPARE(f.fokus(), f->newB);  // kept on the disabled button, not handed on to "Ende"
        f.enter();
        QVERIFY(f->isVisible());
        f.ticks(2130);
        QCOMPARE(f.fokus(), f->Ende2B);
        f.enter();
        QVERIFY(!f->isVisible());
    }

    void endeStaysUsableDuringTheFirstSteps()
    {
        Fenster f;
        f->SpielEnde();
        f.ticks(200 + 27 * 10);  // 28 steps: the top of the buttons still shows
        QVERIFY(f->EndeB->y() < f->ArbeitsP->height());
        QVERIFY(f->isVisible());
        Fenster g;
        g->SpielEnde();
        g.ticks(200 + 28 * 10);  // the 29th step cuts them off
        QVERIFY(g->EndeB->y() >= g->ArbeitsP->height());
        QTest::mouseClick(f->EndeB, Qt::LeftButton);
        QVERIFY(!f->isVisible());
    }

    void helpShowsAndHides()
    {
        Fenster f;
        f.enter();  // a task waits for its answer
        QVERIFY(ui::requestFocus(f->HilfeBB));
        f.enter();
        QVERIFY(!f->HilfeP->isHidden());
        QCOMPARE(f.fokus(), f->HilfeBB);
        f.enter();
        QVERIFY(f->HilfeP->isHidden());
        QCOMPARE(f.fokus(), f->LoesungE);
    }

    void helpBeforeTheFirstTaskReturnsToNewTask()
    {
        Fenster f;
        f->HilfeBBClick(f->HilfeBB);
        f->HilfeBBClick(f->HilfeBB);
        QCOMPARE(f.fokus(), f->newB);
        f->HilfeBBClick(f->HilfeBB);
        QTest::mouseClick(f->HilfeP, Qt::LeftButton, {}, QPoint(3, 3));  // the margin around the text
        QVERIFY(f->HilfeP->isHidden());
        f->HilfeBBClick(f->HilfeBB);
        QTest::mouseClick(f->HilfeM->viewport(), Qt::LeftButton);
        QVERIFY(f->HilfeP->isHidden());
    }

    void scrollingTheHelpDoesNotHideIt()
    {
        Fenster f;
        f->HilfeBBClick(f->HilfeBB);
        QTest::mouseClick(f->HilfeM->verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, 150));
        QVERIFY(f->HilfeM->verticalScrollBar()->value() > 0);
        QTest::mouseClick(f->HilfeM->viewport(), Qt::RightButton);
        QVERIFY(!f->HilfeP->isHidden());
    }

    void timeOutHidesTheHelp()
    {
        Fenster f;
        aufgabeMitTakt(f, 6, 0);
        f->HilfeBBClick(f->HilfeBB);
        f.ticks(100);
        QVERIFY(!f->HilfeP->isHidden());
        QVERIFY(f->ZeitL->caption().size() > 10);
        ticksBisZeitablauf(f);
        QVERIFY(f->HilfeP->isHidden());
        QCOMPARE(f->KorrekturL->caption(), zeitText);
    }

    void helpTextHasItsLines()
    {
        Fenster f;
        const QStringList zeilen = f->HilfeM->toPlainText().split(u'\n');
        QCOMPARE(zeilen.size(), 88);  // 87 lines, each ending in a line break
        QCOMPARE(zeilen[0], QStringLiteral("Der \"Haldenauer Zahlomat\" ist ein einfaches "));
        QCOMPARE(zeilen[1], QString::fromUtf8("Morvex-Programm zum Üben der Grundrechenarten."));
        for (const char* zitat : {"Die minimale Obergrenze ist 10, die maximale 9999.", "Vorgabe ist 2.",
                                  "ganze Bild angezeigt und der Computer \"gibt auf\".", "möglichst 960x600 Pixel groß"}) {
            QVERIFY2(f->HilfeM->toPlainText().contains(QString::fromUtf8(zitat)), zitat);
        }
        QVERIFY(zeilen.contains(QStringLiteral("----")));
        QCOMPARE(zeilen[zeilen.indexOf(QStringLiteral("----")) + 1], QString());
        QCOMPARE(zeilen[86], QString());
        for (const QString& zeile : zeilen)
            QVERIFY(zeile.size() <= 72);
    }

    void wholeGameByEnterAlone()
    {
        Fenster f(4242);
        int runden = 0;
        while (f->SchlussP->isHidden() && runden++ < 2000) {
            f.enter();  // "neue Aufgabe"
            if (!f->SchlussP->isHidden())
                break;
            QCOMPARE(f.fokus(), f->LoesungE);
            QTest::keyClicks(f->LoesungE, QString::number(f->Spiel.Ergebnis));
            f.enter();
        }
        QVERIFY(!f->SchlussP->isHidden());
        QCOMPARE(int(f->KachelnZaehlen()), 0);
        QCOMPARE(int(f->Spiel.Erfolge), 26);
        f.ticks(2130);
        QCOMPARE(f.fokus(), f->Ende2B);
        f.enter();
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(ClockTest)
#include "test_clock.moc"
