// The settings intake at the first task: range, tempo and kinds of arithmetic.
#include "app/TZahlomatF.h"
#include "exercise/Vorgaben.h"
#include "ui/Look.h"

exercise::Angekreuzt TZahlomatF::angekreuzteArten() const
{
    return {RechenartCB1->isChecked(), RechenartCB2->isChecked(), RechenartCB3->isChecked(),
            RechenartCB4->isChecked()};
}

// Called by newBClick while no check has been counted. The bound is taken before the font, because
// it decides the font size.
void TZahlomatF::VorgabenUebernehmen()
{
    Spiel.Obergrenze = exercise::obergrenzeAus(MaxM->firstShownLine());
    QFont font = AufgabeL->font();
    font.setPixelSize(exercise::aufgabenSchrift(Spiel.Obergrenze));
    AufgabeL->setFont(font);
    Spiel.Tempo = exercise::tempoAus(TempoM->firstShownLine());
    // Tempo 0 means no time limit, so no star row is shown.
    ZeitL->setVisible(Spiel.Tempo > 0);
    // Comes before the summary and before newBClick draws a kind, since both read the check boxes.
    if (!RechenartCB2->isChecked() && !RechenartCB3->isChecked() && !RechenartCB4->isChecked())
        RechenartCB1->setChecked(true);
    Spiel.TypenText = exercise::typenText(angekreuzteArten());
    VorgabenP->hide();
    AlleKachelnBeschriften();
}
