// SPDX-License-Identifier: LicenseRef-Zahlomat
// The finale in a real window: a title typed in today's editors, saved as
// UTF-8 (Linux editors, Notepad) or as UTF-16 (Notepad's "Unicode"), shows
// on the screen as it was typed, and a long one whole. Run on Xvfb, and
// under Wine on Xvfb.
#include <QScreen>
#include <QTest>

#include "support/Folder.h"
#include "support/GameWindow.h"

namespace {

// The control as the screen shows it, against the control's own drawing.
bool screenShows(QWidget* control)
{
    const QImage drawn = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = control->mapToGlobal(QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, corner.x(), corner.y(), control->width(), control->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    return shown == drawn;
}

int inkPixels(QWidget* control)
{
    const QImage drawn = control->grab().toImage();
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ink += qGray(drawn.pixel(x, y)) < 80;
    return ink;
}

// The panel's rows of ink, as separate lines of text: a row of ink after a row without.
int inkLines(QWidget* control)
{
    const QImage drawn = control->grab().toImage();
    int lines = 0;
    bool previous = false;
    for (int y = 0; y < drawn.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < drawn.width(); ++x)
            ink = ink || qGray(drawn.pixel(x, y)) < 80;
        lines += ink && !previous;
        previous = ink;
    }
    return lines;
}

// Whether the ink keeps off the panel's inner edges on both sides, as a
// caption does that is shown whole (one cut off at both ends reaches them).
bool inkInsideTheEdges(QWidget* control, const QRect& contents)
{
    const QImage drawn = control->grab().toImage();
    for (int y = contents.top(); y <= contents.bottom(); ++y)
        for (const int x : {contents.left(), contents.right()})
            if (qGray(drawn.pixel(x, y)) < 80)
                return false;
    return true;
}

// Plays a game in that folder until the whole photo and its title show.
void playToTheFinale(GameWindow& f)
{
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    int rounds = 0;
    while (f.SchlussP()->isHidden() && rounds++ < 2000) {
        f.enter(); // "neue Aufgabe"
        if (!f.SchlussP()->isHidden())
            break;
        f.answer(QString::number(f.game().stand.Ergebnis));
    }
    QVERIFY(!f.SchlussP()->isHidden());
    f.ticks(900);
}

} // namespace

class TitleFinaleTest : public QObject {
    Q_OBJECT
private slots:
    void finaleShowsTheTitleAsTyped_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("UTF-8") << QByteArray("K\xC3\xB6ln \xE2\x80\x93 Dom\nzweite Zeile\n");
        QTest::newRow("UTF-16 as Notepad saves it")
            << bytes("\xFF\xFEK\0\xF6\0l\0n\0 \0\x13\x20 \0D\0o\0m\0\r\0\n\0z\0w\0e\0i\0t\0e\0");
    }
    void finaleShowsTheTitleAsTyped()
    {
        QFETCH(QByteArray, contents);
        TempFolder folder;
        folder.photo("Dom.jpg", 960, 600);
        folder.file("Dom.txt", contents);
        folder.logos();
        GameWindow f(4242);
        playToTheFinale(f);
        QCOMPARE(f.jpgTitelP()->caption(), QStringLiteral("Köln – Dom"));
        QVERIFY2(inkPixels(f.jpgTitelP()) > 100, "the title is written on the panel");
        QTRY_VERIFY2(screenShows(f.jpgTitelP()), "the screen shows the panel with its title");
    }

    // A parent's title, 153 x 33 px in Arial 16 px: smaller letters, then two lines.
    void finaleShowsALongTitleWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("19 characters") << "Bodensee im Sommer!" << 1;
        QTest::newRow("40 characters") << "Bodensee – Grüße von Oma und Opa, 2026 !!" << 2;
        QTest::newRow("80 characters")
            << "Sommerferien in Cornwall – Mum's Geburtstag am Strand von St Ives, Juli 2026 :-)" << 2;
    }
    void finaleShowsALongTitleWhole()
    {
        QFETCH(QString, title);
        QFETCH(int, lines);
        TempFolder folder;
        folder.photo("Urlaub.jpg", 960, 600);
        folder.file("Urlaub.txt", title.toUtf8());
        folder.logos();
        GameWindow f(4242);
        playToTheFinale(f);
        QCOMPARE(f.jpgTitelP()->caption(), title);
        QCOMPARE(inkLines(f.jpgTitelP()), lines);
        QVERIFY2(inkInsideTheEdges(f.jpgTitelP(), f.jpgTitelP()->contentsRect()), "the title is cut off at its ends");
        QTRY_VERIFY2(screenShows(f.jpgTitelP()), "the screen shows the panel with its title");
    }
};

QTEST_MAIN(TitleFinaleTest)
#include "test_title_finale.moc"
