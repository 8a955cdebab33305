// SPDX-License-Identifier: LicenseRef-Zahlomat
// A whole game by keys in a language: the tempo typed into its memo, right
// answers typed in the language's digits and in 0-9, a wrong answer, a
// time-out, every tile uncovered to the end panel, the finale and its
// button, the counters shown in the language's digits throughout.
#include <QTest>
#include <algorithm>

#include "app/Language.h"
#include "ui/Look.h"
#include "support/GameWindow.h"

namespace {

// Types the text key by key into the control that has the focus, as a
// keyboard of that language sends it.
void typeKeys(QWidget* control, const QString& text)
{
    for (const QChar c : text) {
        const auto key = c.isDigit() && c.unicode() < 0x80 ? Qt::Key(Qt::Key_0 + (c.unicode() - u'0'))
                                                           : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, control, key, QString(c), Qt::NoModifier);
    }
}

// A number in the digits whose zero is given.
QString written(int number, char16_t zero)
{
    QString text = QString::number(number);
    for (QChar& c : text)
        c = QChar(zero + (c.unicode() - u'0'));
    return text;
}

} // namespace

class GameByKeysTest : public QObject {
    Q_OBJECT
private slots:
    void wholeGame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<char16_t>("zero"); // of the digits the language's schools write
        QTest::newRow("ar") << QStringLiteral("ar") << u'\u0660';
        QTest::newRow("fa") << QStringLiteral("fa") << u'\u06F0';
        QTest::newRow("ru") << QStringLiteral("ru") << u'0';
        QTest::newRow("it") << QStringLiteral("it") << u'0';
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << u'0';
    }
    void wholeGame()
    {
        QFETCH(QString, language);
        QFETCH(char16_t, zero);
        const app::Language speaking(language, {});
        speaking.install();
        GameWindow f;
        QCOMPARE(f.MaxM()->toPlainText(), written(200, zero));

        // The tempo, typed in the language's digits.
        f.TempoM()->setFocus();
        f.TempoM()->selectAll();
        typeKeys(f.TempoM(), written(5, zero));
        for (int i = 0; i < 10 && f.focused() != f.newB(); ++i) // on along the tab order to "neue Aufgabe"
            QTest::keyClick(f.focused(), Qt::Key_Tab);
        QCOMPARE(f.focused(), f.newB());
        f.enter();
        QCOMPARE(f.game().stand.Tempo, 5);
        QCOMPARE(f.focused(), f.LoesungE());
        const QString task = f.AufgabeL()->caption();
        QVERIFY2(std::any_of(task.cbegin(), task.cend(),
                             [zero](QChar c) { return c.unicode() >= zero && c.unicode() <= zero + 9; }),
                 qPrintable(task));

        // Wrong, then right in the language's digits.
        typeKeys(f.LoesungE(), written(f.game().stand.Ergebnis + 1, zero));
        QTest::keyClick(f.LoesungE(), Qt::Key_Return);
        QCOMPARE(f.AnzahlL()->caption(), written(1, zero));
        QCOMPARE(f.PlusL()->caption(), written(0, zero));
        QCOMPARE(ui::fontColor(f.KorrekturL()), QColor(255, 0, 0));
        f.LoesungE()->selectAll();
        typeKeys(f.LoesungE(), written(f.game().stand.Ergebnis, zero));
        QTest::keyClick(f.LoesungE(), Qt::Key_Return);
        QCOMPARE(f.PlusL()->caption(), written(1, zero));
        QCOMPARE(ui::fontColor(f.KorrekturL()), QColor(0, 128, 0));

        // A time-out: the star row fills while nothing is typed.
        f.enter();
        for (int i = 0; i < 5000 && f.AnzahlL()->caption() != written(3, zero); ++i)
            f.ticks(1);
        QCOMPARE(ui::fontColor(f.KorrekturL()), QColor(128, 0, 0));
        QCOMPARE(f.AnzahlL()->caption(), written(3, zero));

        // Right answers, alternately in the language's digits and in 0-9,
        // until the end panel shows.
        int answers = 0;
        while (f.SchlussP()->isHidden() && answers < 400) {
            f.LoesungE()->selectAll();
            typeKeys(f.LoesungE(), written(f.game().stand.Ergebnis, answers % 2 ? u'0' : zero));
            QTest::keyClick(f.LoesungE(), Qt::Key_Return);
            ++answers;
            QVERIFY(f.focused() == f.newB() || !f.SchlussP()->isHidden());
            QCOMPARE(ui::fontColor(f.KorrekturL()), QColor(0, 128, 0));
            if (f.SchlussP()->isHidden())
                f.enter();
        }
        QVERIFY(!f.SchlussP()->isHidden());
        QCOMPARE(f.PlusL()->caption(), written(int(f.game().stand.Erfolge), zero));
        QCOMPARE(int(f.game().stand.Erfolge), 27); // with seed 1, in every language alike

        // The finale, then its button ends the program.
        f.ticks(2130);
        QCOMPARE(f.focused(), f.Ende2B());
        QVERIFY(!f.Ende2B()->text().isEmpty());
        f.enter();
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(GameByKeysTest)
#include "test_game_by_keys.moc"
