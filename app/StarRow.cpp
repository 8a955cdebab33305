// SPDX-License-Identifier: LicenseRef-Zahlomat
// The star row of the time limit: emptied by every new task and every failed
// check, grown by the clock, and shown on ZeitL at each change.
#include "app/TZahlomatF.h"
#include "exercise/StarRow.h"

namespace app {

void TZahlomatF::emptyStarRow()
{
    game.starRow = 0;
    showStarRow();
}

void TZahlomatF::addStar()
{
    ++game.starRow;
    showStarRow();
}

void TZahlomatF::showStarRow()
{
    ZeitL->setCaption(exercise::starRowCaption(game.starRow));
}

} // namespace app
