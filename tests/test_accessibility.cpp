// SPDX-License-Identifier: LicenseRef-Zahlomat
// What a screen reader hears: the names and descriptions of the controls,
// and the name-change events when the task, the verdict, the counters or the
// photo's title change. An accessibility update handler listens in place of
// a screen reader.
#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "support/Folder.h"
#include "support/GameWindow.h"

namespace {

// One name change: the object it came from and the name it had at that moment.
struct Heard {
    QObject* control;
    QString name;
};
// A global, because the update handler is a plain function without an object to carry state.
// init() empties it before each test function and each data row.
std::vector<Heard> heard;

void listen(QAccessibleEvent* event)
{
    // Other events, such as focus or value changes, would otherwise count as something heard.
    if (event->type() != QAccessible::NameChanged)
        return;
    // The name is read while the event is handled, so the record keeps each step even if the
    // control changes again later. An event without an interface is kept with an empty name.
    QAccessibleInterface* iface = event->accessibleInterface();
    heard.push_back({event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// What the reader last heard from the control, if anything.
QString lastHeard(QObject* control)
{
    // Searched from the end, since a control may have changed its name several times and the last
    // one counts.
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
        if (it->control == control)
            return it->name;
    // Not an empty string, so that "no event came" differs from "the name became empty".
    return QStringLiteral("<nothing>");
}

QString name(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Installs the listener once for the whole run. Should the last check fail, Qt Test skips the
    // test functions, which would otherwise fail for want of events.
    void initTestCase()
    {
        QAccessible::installUpdateHandler(listen);
        // No screen reader runs beside the test to switch accessibility on, so it is switched on
        // through Qt's private platform interface.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { heard.clear(); }

    // Each row gives a control's object name in the layout, then the accessible name and
    // description expected in a new window. No task has been set yet: the counters read 0, and the
    // task and the verdict have empty names.
    void controlsHaveNamesAndDescriptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("answer field") << "LoesungE"
                                      << "Lösung"
                                      << "Ergebnis eintippen und mit Enter prüfen";
        QTest::newRow("next task") << "newB"
                                   << "neue Aufgabe"
                                   << "Stellt die nächste Aufgabe";
        QTest::newRow("check") << "CheckB"
                               << "Check"
                               << "Prüft die Lösung";
        QTest::newRow("end") << "EndeB"
                             << "Ende"
                             << "Beendet das Programm";
        QTest::newRow("help") << "HilfeBB"
                              << "Hilfe"
                              << "Zeigt oder verbirgt die Hilfe";
        QTest::newRow("finale's end") << "Ende2B"
                                      << "Programmende"
                                      << "Beendet das Programm";
        QTest::newRow("successes") << "PlusL"
                                   << "0"
                                   << "Erfolge";
        QTest::newRow("attempts") << "AnzahlL"
                                  << "0"
                                  << "Versuche";
        QTest::newRow("star row") << "ZeitL"
                                  << "Zeitlimit"
                                  << "Sterne wachsen, bis die Zeit um ist";
        QTest::newRow("number range") << "MaxM"
                                      << "Zahlbereich bis etwa"
                                      << "Obergrenze der Zahlen, 10 bis 9999";
        QTest::newRow("tempo") << "TempoM"
                               << "Tempo"
                               << "0 ohne Zeitlimit, bis 10";
        QTest::newRow("help text") << "HilfeM"
                                   << "Hilfe"
                                   << "Anleitung zum Spiel";
        QTest::newRow("task, empty before the first") << "AufgabeL"
                                                      << ""
                                                      << "Aufgabe";
        QTest::newRow("verdict") << "KorrekturL"
                                 << ""
                                 << "Rückmeldung";
        QTest::newRow("kinds") << "RechenartenGB"
                               << "Rechenarten"
                               << "Welche Rechenarten vorkommen";
        QTest::newRow("photo") << "GrafikP"
                               << "Foto"
                               << "Das Foto hinter den Kacheln";
        QTest::newRow("photo title") << "jpgTitelP"
                                     << "jpgTitel"
                                     << "Titel des Fotos";
    }
    void controlsHaveNamesAndDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TempFolder folder;
        folder.logos(); // no message about a missing logo in the verdict label
        GameWindow f;
        QWidget* w = f.control(control);
        // The :: is needed: the fetched strings name and description hide the functions of the
        // same names.
        QCOMPARE(::name(w), name);
        QCOMPARE(::description(w), description);
    }

    void taskVerdictAndCountersAreAnnounced()
    {
        GameWindow f;
        // The script has to be in place before Enter, which presses the focused button and so
        // draws the task.
        f.draws.firstTask({1, 4, 2}); // subtraction, 1 + 4 and 1 + 2: 5 - 3
        f.enter();
        QCOMPARE(lastHeard(f.AufgabeL()), QStringLiteral("5 - 3 ="));

        f.answer(QStringLiteral("2"));
        // The announced name is the caption with its line breaks taken out: "\nJawohl, \ndiese
        // ..." is heard as "Jawohl, diese ...", with a single blank where the break was.
        QCOMPARE(lastHeard(f.KorrekturL()), QStringLiteral("Jawohl, diese Lösung ist richtig!"));
        QCOMPARE(lastHeard(f.PlusL()), QStringLiteral("1"));
        QCOMPARE(lastHeard(f.AnzahlL()), QStringLiteral("1"));
        // The label itself still breaks its lines where the caption says.
        QCOMPARE(f.KorrekturL()->text(), QStringLiteral("\nJawohl, \ndiese Lösung ist richtig!"));

        f.enter();
        // Forgets the first round. Otherwise the "1" heard from PlusL after the right answer would
        // still be found below.
        heard.clear();
        // "x" is no number, so it is wrong whatever the second task turns out to be.
        f.answer(QStringLiteral("x"));
        QCOMPARE(lastHeard(f.KorrekturL()), QStringLiteral("Nein, das ist leider falsch! Probier´s nochmal!"));
        QCOMPARE(lastHeard(f.AnzahlL()), QStringLiteral("2"));
        // A wrong answer raises the attempts to 2 but leaves the successes at 1, and an unchanged
        // counter must stay silent.
        QCOMPARE(lastHeard(f.PlusL()), QStringLiteral("<nothing>"));
    }

    // A screen reader speaks what changes on the control with the focus.
    void focusedControlCarriesTaskAndVerdict()
    {
        TempFolder folder;  // no logos: their messages must not be read out
        GameWindow f;
        f.draws.firstTask({1, 13, 2}); // subtraction, 1 + 13 and 1 + 2: 14 - 3
        // The focus moves from the button to the answer field with the task, stays there after a
        // wrong answer and returns to the button after the right one. At each stop the description
        // must carry what the player needs to hear next.
        QCOMPARE(f.focused(), f.newB());
        QCOMPARE(description(f.newB()), QStringLiteral("Stellt die nächste Aufgabe"));
        f.enter();
        const QString task = QStringLiteral("14 - 3 =");
        QCOMPARE(f.focused(), f.LoesungE());
        QCOMPARE(description(f.LoesungE()),
                 task
                     + QStringLiteral(
                         " Tippe die Lösung ein und klicke danach auf \"Check\" oder drücke die Eingabetaste!"));
        // The verdict takes the place of the typing instruction, while the task stays in front so
        // that it is heard again for the next try.
        f.answer(QStringLiteral("x"));
        QCOMPARE(f.focused(), f.LoesungE());
        QCOMPARE(description(f.LoesungE()), task + QStringLiteral(" Nein, das ist leider falsch! Probier´s nochmal!"));
        // 14 - 3 = 11. The focus is back on the button, whose description now begins with the
        // verdict and keeps its own text behind it.
        f.answer(QStringLiteral("11"));
        QCOMPARE(f.focused(), f.newB());
        QCOMPARE(description(f.newB()), QStringLiteral("Jawohl, diese Lösung ist richtig! Stellt die nächste Aufgabe"));
    }

    void photoTitleIsAnnouncedInTheFinale()
    {
        GameWindow f;
        // The photo's number and title are set by hand, so the finale has a title to show without
        // any photo or title file.
        f.FotoNr() = 1;
        f.Fotos(1).Titel = QStringLiteral("Am Rhein bei Nacht");
        f.SpielEnde();
        // 900 ticks of 10 ms move the fake clock on by 9 seconds, by which time the finale must
        // have shown the title. No real time is waited for.
        f.ticks(900);
        QCOMPARE(lastHeard(f.jpgTitelP()), QStringLiteral("Am Rhein bei Nacht"));
        QCOMPARE(name(f.jpgTitelP()), QStringLiteral("Am Rhein bei Nacht"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
