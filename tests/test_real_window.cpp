// SPDX-License-Identifier: LicenseRef-Zahlomat
// One whole game in a real X window, driven by the keyboard alone through the
// X server (xdotool), with a seeded generator and the clock's ticks driven by
// the test, and what it shows read off screenshots of the X screen: the
// verdicts' colours, a tile uncovered onto the photo and covered again in
// maroon, the photo's title and "Programmende" in the finale. On the way the
// last right answer is judged again, which ends the game while "neue Aufgabe"
// has the focus: that Enter must not end the program.
#include <QProcess>
#include <QScreen>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include "board/Tiles.h"
#include "support/Folder.h"
#include "support/GameWindow.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace {

const QColor meadow(30, 160, 90); // the fixture photo's one colour

void xdotool(const QStringList& args)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}
void key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
}

// The share of the control's pixels on the X screen that show the colour;
// checked with QTRY_, which waits for the X server to show the last paint.
double share(QWidget* control, QColor colour, int tolerance = 0)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
    int hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += coloursClose(shot.pixelColor(x, y), colour, tolerance);
    return double(hits) / (r.width() * r.height());
}

int uncoveredTile(GameWindow& f)
{
    for (int k = 0; k < 36; ++k)
        if (f.Kacheln(k)->isHidden() && !board::isMiddleTile(k))
            return k;
    return -1;
}

enum class Answer { Right, Wrong };

// Enter on "neue Aufgabe", the answer typed ("0" is wrong for every task),
// Enter in the answer field.
void round(GameWindow& f, Answer answer)
{
    const int attempts = f.game().stand.Versuche;
    key(QStringLiteral("Return"));
    QTRY_COMPARE(QApplication::focusWidget(), f.LoesungE());
    const QString typed = answer == Answer::Right ? QString::number(f.game().stand.Ergebnis) : QStringLiteral("0");
    xdotool({QStringLiteral("type"), typed});
    QTRY_COMPARE(f.LoesungE()->text(), typed);
    key(QStringLiteral("Return"));
    QTRY_COMPARE(int(f.game().stand.Versuche), attempts + 1);
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The kinds of arithmetic as the screen shows them: a dark check mark on
    // the white box, and the whole caption inside the control, no descender
    // or bracket cut off at its bottom edge.
    void kindsAreLegible()
    {
        TempFolder folder;
        GameWindow f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (ui::CheckBox* box : {f.RechenartCB(0), f.RechenartCB(1), f.RechenartCB(2), f.RechenartCB(3)}) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.state |= QStyle::State_On;
            const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QPoint corner = box->mapToGlobal(QPoint(0, 0));
            const auto count = [&](QRect area, auto&& test) {
                const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                int n = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        n += test(shot.pixelColor(corner + QPoint(x, y)));
                return n;
            };
            const auto dark = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
            const auto yellow = [](QColor c) { return c.red() > 180 && c.green() > 180 && c.blue() < 110; };
            QTRY_VERIFY2(count(mark.adjusted(2, 2, -2, -2), dark) >= 6, qPrintable(box->text() + " has no dark mark"));
            QCOMPARE(count(mark.adjusted(2, 2, -2, -2), yellow), 0);
            // The caption's ink on the screen against the same caption drawn with room to spare.
            QImage free(400, 80, QImage::Format_RGB32);
            free.fill(ui::colors::orange);
            {
                QPainter painter(&free);
                painter.setFont(box->font());
                painter.setPen(ui::colors::clYellow);
                painter.drawText(10, 50, box->text());
            }
            int freeInk = 0;
            for (int y = 0; y < free.height(); ++y)
                for (int x = 0; x < free.width(); ++x)
                    freeInk += yellow(free.pixelColor(x, y));
            QTRY_VERIFY2(count(box->rect(), yellow) * 1000 >= freeInk * 985,
                         qPrintable(QStringLiteral("%1: %2 of %3 pixels of ink shown")
                                        .arg(box->text())
                                        .arg(count(box->rect(), yellow))
                                        .arg(freeInk)));
        }
    }

    void wholeGameByKeyboard()
    {
        TempFolder folder;
        folder.photo("Wiese.jpg", 960, 600);
        folder.file("Wiese.txt", "Sommerwiese am Bach\r\n");
        folder.logos();
        GameWindow f(31415);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), f.newB());
        QTRY_VERIFY(share(f.Kacheln(0), clBlue) > 0.9);

        round(f, Answer::Right);
        QCOMPARE(QApplication::focusWidget(), f.newB());
        QTRY_VERIFY(share(f.KorrekturL(), clGreen) > 0.02);
        QTRY_VERIFY(share(f.TitelP(), clGreen) > 0.2);
        const int tile = uncoveredTile(f);
        QVERIFY(tile >= 0);
        QWidget* place = f.Kacheln(tile);
        QTRY_VERIFY2(share(place, meadow, 6) > 0.95, "the uncovered tile shows the photo");

        round(f, Answer::Wrong);
        QCOMPARE(QApplication::focusWidget(), f.LoesungE());
        QTRY_VERIFY(share(f.KorrekturL(), clRed) > 0.02);
        QTRY_VERIFY(share(f.TitelP(), clMaroon) > 0.2);
        QVERIFY(!f.Kacheln(tile)->isHidden());
        // Maroon around whatever decoration the tile carries; none of the photo.
        QTRY_VERIFY2(share(place, clMaroon) > 0.5, "the tile is covered again in maroon");
        QTRY_VERIFY(share(place, meadow, 6) < 0.01);

        // Correct the answer in place and judge it again.
        key(QStringLiteral("ctrl+a"));
        xdotool({QStringLiteral("type"), QString::number(f.game().stand.Ergebnis)});
        QTRY_COMPARE(f.LoesungE()->text(), QString::number(f.game().stand.Ergebnis));
        key(QStringLiteral("Return"));
        QTRY_COMPARE(QApplication::focusWidget(), f.newB());

        while (f.KachelnZaehlen() > 0) {
            round(f, Answer::Right);
            QCOMPARE(QApplication::focusWidget(), f.newB());
        }
        QVERIFY(f.SchlussP()->isHidden());

        // Back into the read-only answer field; Enter judges the right answer again.
        key(QStringLiteral("shift+Tab"));
        QTRY_COMPARE(QApplication::focusWidget(), f.LoesungE());
        key(QStringLiteral("Return"));
        QTRY_VERIFY(!f.SchlussP()->isHidden());
        QCOMPARE(QApplication::focusWidget(), f.newB());
        QVERIFY(!f.newB()->isEnabled());
        key(QStringLiteral("Return"));
        QTest::qWait(200);
        QVERIFY(f->isVisible());

        f.ticks(900);
        QCOMPARE(f.jpgTitelP()->caption(), QStringLiteral("Sommerwiese am Bach"));
        QTRY_VERIFY(share(f.jpgTitelP(), clSilver) > 0.5);
        QTRY_VERIFY2(share(f.jpgTitelP(), clBlack, 60) > 0.03, "the title is written on the panel");
        f.ticks(1230);
        QTRY_COMPARE(QApplication::focusWidget(), f.Ende2B());
        QTRY_VERIFY2(share(f.Ende2B(), clBlack, 60) > 0.03, "\"Programmende\" is written on the button");
        key(QStringLiteral("Return"));
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(f.sound.beeps.back(), ui::Beep::MB_OK);
    }
};

QTEST_MAIN(RealWindowTest)
#include "test_real_window.moc"
