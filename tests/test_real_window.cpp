// One whole game in a real X window, driven by the keyboard alone through the
// X server (xdotool), with a seeded generator and the clock's ticks driven
// by the test: Enter, the answer, Enter ... until the finale, and Enter on
// "Programmende". On the way the last right answer is judged again, which
// ends the game while "neue Aufgabe" has the focus: that Enter must not end
// the program.
#include <QProcess>
#include <QTest>

#include "support/Fakes.h"

namespace {
void xdotool(const QStringList& args)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}
void taste(const QString& key) { xdotool({QStringLiteral("key"), key}); }
} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGameByKeyboard()
    {
        Fenster f(31415);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), f->newB);
        for (int runde = 0; runde < 26; ++runde) {
            const int versuche = f->Spiel.Versuche;
            taste(QStringLiteral("Return"));
            QTRY_COMPARE(QApplication::focusWidget(), f->LoesungE);
            const QString antwort = QString::number(f->Spiel.Ergebnis);
            xdotool({QStringLiteral("type"), antwort});
            QTRY_COMPARE(f->LoesungE->text(), antwort);
            taste(QStringLiteral("Return"));
            QTRY_COMPARE(int(f->Spiel.Versuche), versuche + 1);
            QCOMPARE(QApplication::focusWidget(), f->newB);
        }
        QCOMPARE(int(f->KachelnZaehlen()), 0);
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

        f.ticks(2130);
        QTRY_COMPARE(QApplication::focusWidget(), f->Ende2B);
        taste(QStringLiteral("Return"));
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(f.sound.beeps.back(), ui::Beep::MB_OK);
    }
};

QTEST_MAIN(RealWindowTest)
#include "test_real_window.moc"
