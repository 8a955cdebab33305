// SPDX-License-Identifier: LicenseRef-Zahlomat
// The settings intake at the first task: range, tempo and kinds of arithmetic.
#include <algorithm>

#include "app/TZahlomatF.h"
#include "exercise/Settings.h"
#include "ui/LayoutScale.h"

namespace app {

exercise::TickedKinds TZahlomatF::tickedKinds() const
{
    exercise::TickedKinds ticked{};
    for (int kind = 0; kind < exercise::kindCount; ++kind)
        ticked[kind] = RechenartCB[kind]->isChecked();
    return ticked;
}

void TZahlomatF::VorgabenUebernehmen()
{
    game.Obergrenze = exercise::rangeBoundFromLine(MaxM->firstShownLine());
    QFont font = AufgabeL->font();
    font.setPixelSize(exercise::taskFontPixels(game.Obergrenze));
    ui::setFace(AufgabeL, font);
    game.Tempo = exercise::tempoFromLine(TempoM->firstShownLine());
    ZeitL->setVisible(game.Tempo > 0);
    // With no kind but addition ticked, addition is.
    if (std::none_of(RechenartCB.begin() + 1, RechenartCB.end(),
                     [](const ui::CheckBox* box) { return box->isChecked(); }))
        RechenartCB[int(exercise::Kind::Addition)]->setChecked(true);
    game.TypenText = exercise::kindsSummary(tickedKinds());
    VorgabenP->hide();
    AlleKachelnBeschriften();
}

} // namespace app
