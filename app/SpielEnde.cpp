// SPDX-License-Identifier: LicenseRef-Zahlomat
// The end of the game shown: the photo whole, no new task, the end panel and
// the OK sound; the clock then starts the finale. The end panel shows
// whether the game has ended.
#include "app/TZahlomatF.h"

namespace app {

void TZahlomatF::showEnd()
{
    showPhoto(); // the finale shows it whole
    newB->setEnabled(game_.offers.newTask);
    showEndPanel();
    sound_->MessageBeep(ui::Beep::MB_OK);
}

void TZahlomatF::showEndPanel()
{
    SchlussP->setVisible(game_.end.over);
}

} // namespace app
