// SPDX-License-Identifier: LicenseRef-Zahlomat
// Names and descriptions for screen readers. The task, the verdict and the
// counters speak their captions, so only the controls whose caption says
// nothing (or says it in stars) get a fixed name. A screen reader speaks
// changes of the control that has the focus, so the answer field and
// "neue Aufgabe" also carry the task and the verdict in their descriptions.
#include <QCoreApplication>
#include <QGroupBox>

#include "app/TZahlomatF.h"

#include "ui/Accessibility.h"

namespace app {

namespace {
QString nextTaskDescription()
{
    //: What the button newB ("neue Aufgabe") does, spoken after the verdict.
    return QCoreApplication::translate("ScreenReader", "Stellt die nächste Aufgabe");
}
} // namespace

void TZahlomatF::describeForScreenReaders()
{
    using ui::describe;
    describe(
        this, {},
        QCoreApplication::translate("ScreenReader", "Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt"));
    describe(AufgabeL, {}, QCoreApplication::translate("ScreenReader", "Aufgabe"));
    describe(LoesungE, QCoreApplication::translate("ScreenReader", "Lösung"),
             QCoreApplication::translate("ScreenReader", "Ergebnis eintippen und mit Enter prüfen"));
    describe(KorrekturL, {}, QCoreApplication::translate("ScreenReader", "Rückmeldung"));
    describe(PlusL, {}, QCoreApplication::translate("ScreenReader", "Erfolge"));
    describe(AnzahlL, {}, QCoreApplication::translate("ScreenReader", "Versuche"));
    describe(ZeitL, QCoreApplication::translate("ScreenReader", "Zeitlimit"),
             QCoreApplication::translate("ScreenReader", "Sterne wachsen, bis die Zeit um ist"));
    describe(newB, {}, nextTaskDescription());
    describe(CheckB, {}, QCoreApplication::translate("ScreenReader", "Prüft die Lösung"));
    describe(EndeB, {}, QCoreApplication::translate("ScreenReader", "Beendet das Programm"));
    describe(Ende2B, {}, QCoreApplication::translate("ScreenReader", "Beendet das Programm"));
    describe(HilfeBB, {}, QCoreApplication::translate("ScreenReader", "Zeigt oder verbirgt die Hilfe"));
    describe(HilfeM, QCoreApplication::translate("ScreenReader", "Hilfe"),
             QCoreApplication::translate("ScreenReader", "Anleitung zum Spiel"));
    describe(MaxM, QCoreApplication::translate("ScreenReader", "Zahlbereich bis etwa"),
             QCoreApplication::translate("ScreenReader", "Obergrenze der Zahlen, 10 bis 9999"));
    describe(TempoM, QCoreApplication::translate("ScreenReader", "Tempo"),
             QCoreApplication::translate("ScreenReader", "0 ohne Zeitlimit, bis 10"));
    describe(RechenartenGB, {}, QCoreApplication::translate("ScreenReader", "Welche Rechenarten vorkommen"));
    describe(jpgTitelP, {}, QCoreApplication::translate("ScreenReader", "Titel des Fotos"));
    describe(GrafikP, QCoreApplication::translate("ScreenReader", "Foto"),
             QCoreApplication::translate("ScreenReader", "Das Foto hinter den Kacheln"));

    const auto describeTaskAndVerdict = [this] {
        const QString task = ui::spokenText(AufgabeL->caption());
        // Before the first task the feedback label may hold a file message meant for no one.
        if (task.isEmpty())
            return;
        const QString verdict = ui::spokenText(KorrekturL->caption());
        //: Spoken in the answer field: %1 is the task ("17 + 25 = "), %2 the verdict or prompt.
        LoesungE->setAccessibleDescription(
            QCoreApplication::translate("ScreenReader", "%1 %2", "task, verdict").arg(task, verdict));
        //: Spoken on the button newB: %1 is the verdict, %2 what the button does.
        newB->setAccessibleDescription(QCoreApplication::translate("ScreenReader", "%1 %2", "verdict, what newB does")
                                           .arg(verdict, nextTaskDescription()));
    };
    connect(AufgabeL, &ui::Label::captionChanged, this, describeTaskAndVerdict);
    connect(KorrekturL, &ui::Label::captionChanged, this, describeTaskAndVerdict);
}

} // namespace app
