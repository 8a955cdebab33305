// SPDX-License-Identifier: LicenseRef-Zahlomat
// The settings as the user left them (range, tempo and kinds of arithmetic),
// and what the game took of them at the first task, shown.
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

void TZahlomatF::showSettings()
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
