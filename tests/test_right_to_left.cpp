// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window in a language written from right to left: every control inside
// the work panel mirrored about its middle, everything outside it where it
// is, the tab order kept, the tasks in the schools' digits and order, and
// the star row growing from the right.
#include <QGroupBox>
#include <QTest>
#include <QTextLayout>

#include "app/Language.h"
#include "support/GameWindow.h"

namespace {

// Whether a control lies inside the work panel (isAncestorOf counts the
// panel itself too).
bool insideWorkPanel(GameWindow& f, const QWidget* control)
{
    return control != f.ArbeitsP() && f.ArbeitsP()->isAncestorOf(control);
}

// Every control's rectangle in the work panel's coordinates, or in the
// window's for those outside it, by name.
QMap<QString, QRect> rectangles(GameWindow& f)
{
    QMap<QString, QRect> found;
    for (QWidget* control : f->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1StringView("qt_"))
            || !f->isAncestorOf(control))
            continue; // Qt's own parts of controls, and windows of their own
        const bool inside = insideWorkPanel(f, control);
        const QWidget* frame = inside ? static_cast<QWidget*>(f.ArbeitsP()) : f.window.get();
        found.insert(control->objectName(),
                     QRect(control->parentWidget()->mapTo(frame, control->pos()), control->size()));
    }
    return found;
}

// The horizontal position at which the character `index` of a label's shown
// text stands, laid out as the label lays it out: in its own direction.
qreal xOfCharacter(const QLabel* label, int index)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(label->width());
    layout.endLayout();
    return line.cursorToX(index);
}

// The leftmost column of a control's picture that holds the colour, or the
// picture's width where none does.
int leftmostInk(QWidget* control, const QColor& colour)
{
    const QImage picture = control->grab().toImage();
    int leftmost = picture.width();
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(x, y) == colour)
                leftmost = std::min(leftmost, x);
    return leftmost;
}

void addRightToLeftRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("ar") << QStringLiteral("ar");
    QTest::newRow("fa") << QStringLiteral("fa");
}

} // namespace

class RightToLeftTest : public QObject {
    Q_OBJECT
private slots:
    void workPanelIsMirroredAboutItsMiddle_data() { addRightToLeftRows(); }
    void workPanelIsMirroredAboutItsMiddle()
    {
        QFETCH(QString, language);
        QMap<QString, QRect> german;
        QList<QRect> germanTiles;
        {
            GameWindow f;
            german = rectangles(f);
            for (int nr = 0; nr < board::tileCount; ++nr)
                germanTiles << f.Kacheln(nr)->geometry();
        }
        const app::Language speaking(language, {});
        speaking.install();
        GameWindow f;
        QVERIFY(f->isRightToLeft());
        const QMap<QString, QRect> mirrored = rectangles(f);
        QCOMPARE(mirrored.keys(), german.keys());
        const int width = f.ArbeitsP()->width();
        int inside = 0;
        for (const QString& name : german.keys()) {
            const QRect g = german[name];
            const QRect expected = insideWorkPanel(f, f.control(name))
                ? QRect(width - g.x() - g.width(), g.y(), g.width(), g.height())
                : g;
            inside += expected != g;
            QVERIFY2(mirrored[name] == expected, qPrintable(name));
        }
        QVERIFY(inside > 20);
        // The photo's tiles are a picture: a right answer uncovers the same one.
        QList<QRect> tiles;
        for (int nr = 0; nr < board::tileCount; ++nr)
            tiles << f.Kacheln(nr)->geometry();
        QCOMPARE(tiles, germanTiles);
        // The layout's own numbers: the work panel 552 px wide, "neue Aufgabe"
        // at 24 from its left edge and 113 wide, the right answers' counter at 16.
        QCOMPARE(f.ArbeitsP()->geometry(), QRect(207, 140, 552, 386));
        QCOMPARE(mirrored["newB"], QRect(415, 328, 113, 49));
        QCOMPARE(mirrored["EndeB"], QRect(31, 328, 113, 49));
        QCOMPARE(mirrored["PlusL"], QRect(479, 32, 57, 27));
        QCOMPARE(mirrored["AnzahlL"], QRect(23, 32, 57, 25));
        QCOMPARE(mirrored["MaxM"], QRect(343, 152, 169, 57)); // mirrored in the mirrored settings panel
        QCOMPARE(mirrored["Ende2B"], QRect(807, 614, 153, 41));
    }

    void tabOrderKeepsItsSequence_data() { addRightToLeftRows(); }
    void tabOrderKeepsItsSequence()
    {
        QFETCH(QString, language);
        const app::Language speaking(language, {});
        speaking.install();
        GameWindow f;
        // The tab chain, read from the widgets' own links.
        QStringList chain;
        for (QWidget* w = f.LoesungE(); chain.size() < 6; w = w->nextInFocusChain())
            if (!w->objectName().isEmpty() && w->focusPolicy() != Qt::NoFocus)
                chain << w->objectName();
        QCOMPARE(chain, (QStringList{"LoesungE", "newB", "CheckB", "EndeB", "RechenartCB1", "RechenartCB2"}));
        // Along the mirrored buttons it runs from the right to the left.
        QVERIFY(f.newB()->x() > f.CheckB()->x());
        QVERIFY(f.CheckB()->x() > f.EndeB()->x());
    }

    void tasksAndCountersInTheSchoolsDigitsAndOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("none");      // the right answers after a wrong one
        QTest::addColumn<QString>("one");       // the attempts
        QTest::addColumn<bool>("fromTheRight"); // the task's first number rightmost
        QTest::newRow("ar") << QStringLiteral("ar") << QStringLiteral("٠") << QStringLiteral("١") << true;
        QTest::newRow("ar_MA") << QStringLiteral("ar_MA") << QStringLiteral("0") << QStringLiteral("1") << true;
        QTest::newRow("fa") << QStringLiteral("fa") << QStringLiteral("۰") << QStringLiteral("۱") << false;
    }
    void tasksAndCountersInTheSchoolsDigitsAndOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, none);
        QFETCH(QString, one);
        QFETCH(bool, fromTheRight);
        const app::Language speaking(language, {});
        speaking.install();
        GameWindow f;
        f.enter();
        const QString task = f.AufgabeL()->caption();
        QVERIFY2(task.endsWith(QStringLiteral(" = ")), qPrintable(task));
        QVERIFY2(task.at(0).isDigit() && (task.at(0).unicode() < 0x80) == (none == QStringLiteral("0")),
                 qPrintable(task));
        // The first operand's first digit stands right of the "=" where the
        // schools read a task from the right, else left of it.
        const QString shown = f.AufgabeL()->text();
        const qsizetype first = shown.indexOf(task.at(0));
        const bool right = xOfCharacter(f.AufgabeL(), int(first))
            > xOfCharacter(f.AufgabeL(), int(shown.indexOf(u'=')));
        QCOMPARE(right, fromTheRight);
        f.answer(QStringLiteral("x"));
        QCOMPARE(f.AnzahlL()->caption(), one);
        QCOMPARE(f.PlusL()->caption(), none);
    }

    // The star row and what is typed begin at the right edge.
    void starRowAndAnswerStartAtTheRight()
    {
        const app::Language speaking(QStringLiteral("ar"), {});
        speaking.install();
        GameWindow f;
        f.enter();
        f.ticks(200);
        QVERIFY(!f.ZeitL()->caption().isEmpty());
        const int stars = leftmostInk(f.ZeitL(), QColor(255, 0, 0));
        QVERIFY2(stars > f.ZeitL()->width() / 2 && stars < f.ZeitL()->width(), qPrintable(QString::number(stars)));
        QTest::keyClick(f.LoesungE(), Qt::Key_7);
        const int typed = leftmostInk(f.LoesungE(), QColor(0, 0, 128));
        QVERIFY2(typed > f.LoesungE()->width() / 2 && typed < f.LoesungE()->width(),
                 qPrintable(QString::number(typed)));
    }
};

QTEST_MAIN(RightToLeftTest)
#include "test_right_to_left.moc"
