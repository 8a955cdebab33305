// SPDX-License-Identifier: LicenseRef-Zahlomat
// The settings intake at the first task: range, tempo and kinds of arithmetic
// as the user left them, and what the game took of them shown.
#include "app/TZahlomatF.h"
#include "ui/LayoutScale.h"

namespace app {

game::SettingsAsTyped TZahlomatF::settingsAsTyped() const
{
    game::SettingsAsTyped settings{MaxM->firstShownLine(), TempoM->firstShownLine(), {}};
    for (int kind = 0; kind < exercise::kindCount; ++kind)
        settings.ticked[kind] = RechenartCB[kind]->isChecked();
    return settings;
}

void TZahlomatF::VorgabenUebernehmen()
{
    QFont font = AufgabeL->font();
    font.setPixelSize(exercise::taskFontPixels(game_.stand.Obergrenze));
    ui::setFace(AufgabeL, font);
    ZeitL->setVisible(game_.stand.Tempo > 0);
    for (int kind = 0; kind < exercise::kindCount; ++kind)
        RechenartCB[kind]->setChecked(game_.ticked[kind]);
    VorgabenP->hide();
    AlleKachelnBeschriften();
}

} // namespace app
