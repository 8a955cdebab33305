// SPDX-License-Identifier: LicenseRef-Zahlomat
// The settings intake at the first task: range, tempo and kinds of arithmetic.
#include "app/TZahlomatF.h"
#include "exercise/Settings.h"
#include "ui/LayoutScale.h"

namespace app {

exercise::TickedKinds TZahlomatF::tickedKinds() const
{
    return {RechenartCB1->isChecked(), RechenartCB2->isChecked(), RechenartCB3->isChecked(), RechenartCB4->isChecked()};
}

void TZahlomatF::VorgabenUebernehmen()
{
    game.Obergrenze = exercise::rangeBoundFromLine(MaxM->firstShownLine());
    QFont font = AufgabeL->font();
    font.setPixelSize(exercise::taskFontPixels(game.Obergrenze));
    ui::setFace(AufgabeL, font);
    game.Tempo = exercise::tempoFromLine(TempoM->firstShownLine());
    ZeitL->setVisible(game.Tempo > 0);
    if (!RechenartCB2->isChecked() && !RechenartCB3->isChecked() && !RechenartCB4->isChecked())
        RechenartCB1->setChecked(true);
    game.TypenText = exercise::kindsSummary(tickedKinds());
    VorgabenP->hide();
    AlleKachelnBeschriften();
}

} // namespace app
