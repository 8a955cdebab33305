// One whole game in a real X window, driven by the keyboard alone through the
// X server (xdotool), with a seeded generator and the clock's ticks driven by
// the test, and what it shows read off screenshots of the X screen: the
// verdicts' colours, a tile uncovered onto the photo and covered again in
// maroon, the photo's title and "Programmende" in the finale. On the way the
// last right answer is judged again, which ends the game while "neue Aufgabe"
// has the focus: that Enter must not end the program.
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "board/Kacheln.h"
#include "support/Fakes.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace {

const QColor wiese(30, 160, 90);  // the fixture photo's one colour

void xdotool(const QStringList& args)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}
void taste(const QString& key) { xdotool({QStringLiteral("key"), key}); }

// The share of the control's pixels on the X screen that show the colour;
// checked with QTRY_, which waits for the X server to show the last paint.
double anteil(QWidget* control, QColor farbe, int toleranz = 0)
{
    const QImage bild = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
    int treffer = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            treffer += farbeNahe(bild.pixelColor(x, y), farbe, toleranz);
    return double(treffer) / (r.width() * r.height());
}

int aufgedeckteKachel(Fenster& f)
{
    for (int k = 0; k < 36; ++k)
        if (f->Kacheln[k]->isHidden() && !board::istMittelKachel(k))
            return k;
    return -1;
}

enum class Antwort { Richtig, Falsch };

// Enter on "neue Aufgabe", the answer typed ("0" is wrong for every task),
// Enter in the answer field.
void runde(Fenster& f, Antwort art)
{
    const int versuche = f->Spiel.Versuche;
    taste(QStringLiteral("Return"));
    QTRY_COMPARE(QApplication::focusWidget(), f->LoesungE);
    const QString antwort = art == Antwort::Richtig ? QString::number(f->Spiel.Ergebnis) : QStringLiteral("0");
    xdotool({QStringLiteral("type"), antwort});
    QTRY_COMPARE(f->LoesungE->text(), antwort);
    taste(QStringLiteral("Return"));
    QTRY_COMPARE(int(f->Spiel.Versuche), versuche + 1);
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameByKeyboard()
    {
        Ordner ordner;
        ordner.foto("Wiese.jpg", 960, 600);
        ordner.datei("Wiese.txt", "Sommerwiese am Bach\r\n");
        ordner.logos();
        Fenster f(31415);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), f->newB);
        QTRY_VERIFY(anteil(f->Kacheln[0], clBlue) > 0.9);

        runde(f, Antwort::Richtig);
        QCOMPARE(QApplication::focusWidget(), f->newB);
        QTRY_VERIFY(anteil(f->KorrekturL, clGreen) > 0.02);
        QTRY_VERIFY(anteil(f->TitelP, clGreen) > 0.2);
        const int kachel = aufgedeckteKachel(f);
        QVERIFY(kachel >= 0);
        QWidget* stelle = f->Kacheln[kachel];
        QTRY_VERIFY2(anteil(stelle, wiese, 6) > 0.95, "the uncovered tile shows the photo");

        runde(f, Antwort::Falsch);
        QCOMPARE(QApplication::focusWidget(), f->LoesungE);
        QTRY_VERIFY(anteil(f->KorrekturL, clRed) > 0.02);
        QTRY_VERIFY(anteil(f->TitelP, clMaroon) > 0.2);
        QVERIFY(!f->Kacheln[kachel]->isHidden());
        // Maroon around whatever decoration the tile carries; none of the photo.
        QTRY_VERIFY2(anteil(stelle, clMaroon) > 0.5, "the tile is covered again in maroon");
        QTRY_VERIFY(anteil(stelle, wiese, 6) < 0.01);

        // Correct the answer in place and judge it again.
        taste(QStringLiteral("ctrl+a"));
        xdotool({QStringLiteral("type"), QString::number(f->Spiel.Ergebnis)});
        QTRY_COMPARE(f->LoesungE->text(), QString::number(f->Spiel.Ergebnis));
        taste(QStringLiteral("Return"));
        QTRY_COMPARE(QApplication::focusWidget(), f->newB);

        while (f->KachelnZaehlen() > 0) {
            runde(f, Antwort::Richtig);
            QCOMPARE(QApplication::focusWidget(), f->newB);
        }
        QVERIFY(f->SchlussP->isHidden());

        // Back into the read-only answer field; Enter judges the right answer again.
        taste(QStringLiteral("shift+Tab"));
        QTRY_COMPARE(QApplication::focusWidget(), f->LoesungE);
        taste(QStringLiteral("Return"));
        QTRY_VERIFY(!f->SchlussP->isHidden());
        QCOMPARE(QApplication::focusWidget(), f->newB);
        QVERIFY(!f->newB->isEnabled());
        taste(QStringLiteral("Return"));
        QTest::qWait(200);
        QVERIFY(f->isVisible());

        f.ticks(900);
        QCOMPARE(f->jpgTitelP->caption(), QStringLiteral("Sommerwiese am Bach"));
        QTRY_VERIFY(anteil(f->jpgTitelP, clSilver) > 0.5);
        QTRY_VERIFY2(anteil(f->jpgTitelP, clBlack, 60) > 0.03, "the title is written on the panel");
        f.ticks(1230);
        QTRY_COMPARE(QApplication::focusWidget(), f->Ende2B);
        QTRY_VERIFY2(anteil(f->Ende2B, clBlack, 60) > 0.03, "\"Programmende\" is written on the button");
        taste(QStringLiteral("Return"));
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(f.sound.beeps.back(), ui::Beep::MB_OK);
    }
};

QTEST_MAIN(RealWindowTest)
#include "test_real_window.moc"
