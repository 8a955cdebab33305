// SPDX-License-Identifier: LicenseRef-Zahlomat
// The help panel and the focus rules that let the whole game be played with Enter.
#include "app/TZahlomatF.h"
#include "game/Life.h"

namespace app {

void TZahlomatF::HilfeBBClick(QObject*)
{
    const bool shown = game::toggleHelp(game_);
    showHelp();
    if (shown)
        ui::requestFocus(HilfeBB); // Enter on "Hilfe" hides the help again
    else if (game_.offers.newTask)
        ui::requestFocus(newB);
    else
        ui::requestFocus(LoesungE);
}

void TZahlomatF::RechenartCB1Click(QObject*)
{
    ui::requestFocus(newB);
}

void TZahlomatF::showHelp()
{
    HilfeP->setVisible(game_.helpShown);
}

} // namespace app
