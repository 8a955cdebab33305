// SPDX-License-Identifier: LicenseRef-Zahlomat
// The help panel: shown and hidden by "Hilfe", by a click on it or on its
// text, by a new task and by every check; where the focus goes after it;
// and the help text itself.
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "support/GameWindow.h"

namespace {
const QString timeOutText = QString::fromUtf8("Schade, \rdie Zeit ist um!\rProbier´s nochmal!");
} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void helpShowsAndHides()
    {
        GameWindow f;
        f.enter(); // a task waits for its answer
        QVERIFY(ui::requestFocus(f.HilfeBB()));
        f.enter();
        QVERIFY(!f.HilfeP()->isHidden());
        QCOMPARE(f.focused(), f.HilfeBB());
        f.enter();
        QVERIFY(f.HilfeP()->isHidden());
        QCOMPARE(f.focused(), f.LoesungE());
    }

    void helpBeforeTheFirstTaskReturnsToNewTask()
    {
        GameWindow f;
        f.HilfeBBClick(f.HilfeBB());
        f.HilfeBBClick(f.HilfeBB());
        QCOMPARE(f.focused(), f.newB());
        f.HilfeBBClick(f.HilfeBB());
        QTest::mouseClick(f.HilfeP(), Qt::LeftButton, {}, QPoint(3, 3)); // the margin around the text
        QVERIFY(f.HilfeP()->isHidden());
        f.HilfeBBClick(f.HilfeBB());
        QTest::mouseClick(f.HilfeM()->viewport(), Qt::LeftButton);
        QVERIFY(f.HilfeP()->isHidden());
    }

    void scrollingTheHelpDoesNotHideIt()
    {
        GameWindow f;
        f.HilfeBBClick(f.HilfeBB());
        QTest::mouseClick(f.HilfeM()->verticalScrollBar(), Qt::LeftButton, {}, QPoint(5, 150));
        QVERIFY(f.HilfeM()->verticalScrollBar()->value() > 0);
        QTest::mouseClick(f.HilfeM()->viewport(), Qt::RightButton);
        QVERIFY(!f.HilfeP()->isHidden());
    }

    void timeOutHidesTheHelp()
    {
        GameWindow f;
        f.enter();
        f.game().stand.SternTakt = 6;
        f.game().stand.Ticks = 0;
        f.HilfeBBClick(f.HilfeBB());
        f.ticks(100);
        QVERIFY(!f.HilfeP()->isHidden());
        QVERIFY(f.ZeitL()->caption().size() > 10);
        f.ticks(222 - 100);
        QVERIFY(f.HilfeP()->isHidden());
        QCOMPARE(f.KorrekturL()->caption(), timeOutText);
    }

    // Only the help's text is yellow: its frame and its scroll bar's arrows
    // keep the system's colours, which yellow on green would make vanish.
    void onlyTheHelpTextIsYellow()
    {
        GameWindow f;
        f.HilfeBBClick(f.HilfeBB());
        const QPalette shown = f.HilfeM()->palette();
        QCOMPARE(shown.color(QPalette::Text), QColor(255, 255, 0));
        QCOMPARE(shown.color(QPalette::Base), QColor(0, 128, 0));
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) {
            QCOMPARE(shown.color(role), QApplication::palette().color(role));
            QCOMPARE(f.HilfeM()->verticalScrollBar()->palette().color(role), QApplication::palette().color(role));
        }
    }

    void helpTextHasItsLines()
    {
        GameWindow f;
        const QStringList lines = f.HilfeM()->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 88); // 87 lines, each ending in a line break
        QCOMPARE(lines[0], QStringLiteral("Der \"Haldenauer Zahlomat\" ist ein einfaches "));
        QCOMPARE(lines[1], QString::fromUtf8("Morvex-Programm zum Üben der Grundrechenarten."));
        for (const char* quote :
             {"Die minimale Obergrenze ist 10, die maximale 9999.", "Vorgabe ist 2.",
              "ganze Bild angezeigt und der Computer \"gibt auf\".", "möglichst 960x600 Pixel groß"}) {
            QVERIFY2(f.HilfeM()->toPlainText().contains(QString::fromUtf8(quote)), quote);
        }
        QVERIFY(lines.contains(QStringLiteral("----")));
        QCOMPARE(lines[lines.indexOf(QStringLiteral("----")) + 1], QString());
        QCOMPARE(lines[86], QString());
        for (const QString& line : lines)
            QVERIFY(line.size() <= 72);
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"
