// SPDX-License-Identifier: LicenseRef-Zahlomat
// The end of the game: the end panel, the OK sound, and the clock starts the
// finale. The end panel shows whether the game has ended.
#include "app/TZahlomatF.h"

namespace app {

void TZahlomatF::SpielEnde()
{
    showPhoto();  // the finale shows it whole
    newB->setEnabled(false);
    gameEnd.over = true;
    showEndPanel();
    sound_->MessageBeep(ui::Beep::MB_OK);
    game.Ticks = 0;
    game.Tempo = 0;
}

void TZahlomatF::showEndPanel()
{
    SchlussP->setVisible(gameEnd.over);
}

} // namespace app
