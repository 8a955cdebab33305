// SPDX-License-Identifier: LicenseRef-Zahlomat
// The star row of the time limit: grown by the clock and shown on ZeitL at
// each change; a new task and a failed check empty it (game/Exercise.h).
#include "app/TZahlomatF.h"
#include "exercise/StarRow.h"

namespace app {

void TZahlomatF::addStar()
{
    ++game.starRow;
    showStarRow();
}

void TZahlomatF::showStarRow()
{
    ZeitL->setCaption(exercise::starRowCaption(game.starRow, game.beforeFirstTask));
}

} // namespace app
