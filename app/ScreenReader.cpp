// SPDX-License-Identifier: LicenseRef-Zahlomat
// Names and descriptions for screen readers. The task, the verdict and the
// counters speak their captions, so only the controls whose caption says
// nothing (or says it in stars) get a fixed name. A screen reader speaks
// changes of the control that has the focus, so the answer field and
// "neue Aufgabe" also carry the task and the verdict in their descriptions.
#include <QGroupBox>

#include "app/TZahlomatF.h"

#include "ui/Accessibility.h"

namespace {
const QString nextTaskDescription = QStringLiteral("Stellt die nächste Aufgabe");
} // namespace

void TZahlomatF::describeForScreenReaders()
{
    using ui::describe;
    describe(this, {}, QStringLiteral("Rechentrainer: ein Foto wird Aufgabe für Aufgabe aufgedeckt"));
    describe(AufgabeL, {}, QStringLiteral("Aufgabe"));
    describe(LoesungE, QStringLiteral("Lösung"), QStringLiteral("Ergebnis eintippen und mit Enter prüfen"));
    describe(KorrekturL, {}, QStringLiteral("Rückmeldung"));
    describe(PlusL, {}, QStringLiteral("Erfolge"));
    describe(AnzahlL, {}, QStringLiteral("Versuche"));
    describe(ZeitL, QStringLiteral("Zeitlimit"), QStringLiteral("Sterne wachsen, bis die Zeit um ist"));
    describe(newB, {}, nextTaskDescription);
    describe(CheckB, {}, QStringLiteral("Prüft die Lösung"));
    describe(EndeB, {}, QStringLiteral("Beendet das Programm"));
    describe(Ende2B, {}, QStringLiteral("Beendet das Programm"));
    describe(HilfeBB, {}, QStringLiteral("Zeigt oder verbirgt die Hilfe"));
    describe(HilfeM, QStringLiteral("Hilfe"), QStringLiteral("Anleitung zum Spiel"));
    describe(MaxM, QStringLiteral("Zahlbereich bis etwa"), QStringLiteral("Obergrenze der Zahlen, 10 bis 9999"));
    describe(TempoM, QStringLiteral("Tempo"), QStringLiteral("0 ohne Zeitlimit, bis 10"));
    describe(RechenartenGB, {}, QStringLiteral("Welche Rechenarten vorkommen"));
    describe(jpgTitelP, {}, QStringLiteral("Titel des Fotos"));
    describe(GrafikP, QStringLiteral("Foto"), QStringLiteral("Das Foto hinter den Kacheln"));

    const auto describeTaskAndVerdict = [this] {
        const QString task = ui::spokenText(AufgabeL->caption());
        // Before the first task the feedback label may hold a file message meant for no one.
        if (task.isEmpty())
            return;
        const QString verdict = ui::spokenText(KorrekturL->caption());
        LoesungE->setAccessibleDescription(task + u' ' + verdict);
        newB->setAccessibleDescription(verdict + u' ' + nextTaskDescription);
    };
    connect(AufgabeL, &ui::Label::captionChanged, this, describeTaskAndVerdict);
    connect(KorrekturL, &ui::Label::captionChanged, this, describeTaskAndVerdict);
}
