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

#include "exercise/Aufgabe.h"
#include "support/Fakes.h"

namespace {

struct Gehoert {
    QObject* control;
    QString name;
};
std::vector<Gehoert> gehoert;

void mithoeren(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    gehoert.push_back({event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// What the reader last heard from the control, if anything.
QString zuletzt(QObject* control)
{
    for (auto it = gehoert.rbegin(); it != gehoert.rend(); ++it)
        if (it->control == control)
            return it->name;
    return QStringLiteral("<nothing>");
}

QString name(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString beschreibung(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

QWidget* steuerelement(TZahlomatF& f, const QString& name)
{
    const std::pair<const char*, QWidget*> alle[] = {
        {"LoesungE", f.LoesungE}, {"newB", f.newB},       {"CheckB", f.CheckB},       {"EndeB", f.EndeB},
        {"HilfeBB", f.HilfeBB},   {"Ende2B", f.Ende2B},   {"PlusL", f.PlusL},         {"AnzahlL", f.AnzahlL},
        {"ZeitL", f.ZeitL},       {"MaxM", f.MaxM},       {"TempoM", f.TempoM},       {"AufgabeL", f.AufgabeL},
        {"KorrekturL", f.KorrekturL},
    };
    for (const auto& [n, w] : alle)
        if (name == QLatin1StringView(n))
            return w;
    qFatal("no control %s", qPrintable(name));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(mithoeren);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { gehoert.clear(); }

    void controlsHaveNamesAndDescriptions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("answer field") << "LoesungE" << "Lösung";
        QTest::newRow("next task") << "newB" << "neue Aufgabe";
        QTest::newRow("check") << "CheckB" << "Check";
        QTest::newRow("end") << "EndeB" << "Ende";
        QTest::newRow("help") << "HilfeBB" << "Hilfe";
        QTest::newRow("finale's end") << "Ende2B" << "Programmende";
        QTest::newRow("successes") << "PlusL" << "0";
        QTest::newRow("attempts") << "AnzahlL" << "0";
        QTest::newRow("star row") << "ZeitL" << "Zeitlimit";
        QTest::newRow("number range") << "MaxM" << "Zahlbereich bis etwa";
        QTest::newRow("tempo") << "TempoM" << "Tempo";
        QTest::newRow("task, empty before the first") << "AufgabeL" << "";
    }
    void controlsHaveNamesAndDescriptions()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Fenster f;
        QWidget* w = steuerelement(*f, control);
        QCOMPARE(::name(w), name);
        QVERIFY2(beschreibung(w).size() > 3, qPrintable(beschreibung(w)));
    }

    void taskVerdictAndCountersAreAnnounced()
    {
        Fenster f(27182);
        f.enter();
        const auto& spiel = f->Spiel;
        const QString aufgabe = QString::number(spiel.Zahl1) + exercise::zeichenText(spiel.Rechenart)
                                + QString::number(spiel.Zahl2) + QStringLiteral(" =");
        QCOMPARE(zuletzt(f->AufgabeL), aufgabe);

        f.antworten(QString::number(spiel.Ergebnis));
        QCOMPARE(zuletzt(f->KorrekturL), QStringLiteral("Jawohl, diese Lösung ist richtig!"));
        QCOMPARE(zuletzt(f->PlusL), QStringLiteral("1"));
        QCOMPARE(zuletzt(f->AnzahlL), QStringLiteral("1"));
        // The label itself still breaks its lines where the caption says.
        QCOMPARE(f->KorrekturL->text(), QStringLiteral("\nJawohl, \ndiese Lösung ist richtig!"));

        f.enter();
        gehoert.clear();
        f.antworten(QStringLiteral("x"));
        QCOMPARE(zuletzt(f->KorrekturL), QStringLiteral("Nein, das ist leider falsch! Probier´s nochmal!"));
        QCOMPARE(zuletzt(f->AnzahlL), QStringLiteral("2"));
        QCOMPARE(zuletzt(f->PlusL), QStringLiteral("<nothing>"));
    }

    // A screen reader speaks what changes on the control with the focus.
    void focusedControlCarriesTaskAndVerdict()
    {
        Ordner ordner;  // no logos: their messages must not be read out
        Fenster f(4711);
        QCOMPARE(f.fokus(), f->newB);
        QCOMPARE(beschreibung(f->newB), QStringLiteral("Stellt die nächste Aufgabe"));
        f.enter();
        const QString aufgabe = ::name(f->AufgabeL);
        QCOMPARE(f.fokus(), f->LoesungE);
        QCOMPARE(beschreibung(f->LoesungE),
                 aufgabe + QStringLiteral(" Tippe die Lösung ein und klicke danach auf \"Check\" oder drücke die Eingabetaste!"));
        f.antworten(QStringLiteral("x"));
        QCOMPARE(f.fokus(), f->LoesungE);
        QCOMPARE(beschreibung(f->LoesungE), aufgabe + QStringLiteral(" Nein, das ist leider falsch! Probier´s nochmal!"));
        f.antworten(QString::number(f->Spiel.Ergebnis));
        QCOMPARE(f.fokus(), f->newB);
        QCOMPARE(beschreibung(f->newB), QStringLiteral("Jawohl, diese Lösung ist richtig! Stellt die nächste Aufgabe"));
    }

    void photoTitleIsAnnouncedInTheFinale()
    {
        Fenster f;
        f->FotoNr = 1;
        f->Fotos[1].Titel = QStringLiteral("Am Rhein bei Nacht");
        f->SpielEnde();
        f.ticks(900);
        QCOMPARE(zuletzt(f->jpgTitelP), QStringLiteral("Am Rhein bei Nacht"));
        QCOMPARE(name(f->jpgTitelP), QStringLiteral("Am Rhein bei Nacht"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
