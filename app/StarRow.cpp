// SPDX-License-Identifier: LicenseRef-Zahlomat
// The star row of the time limit, shown on ZeitL at each change: the clock
// grows it, a new task and a failed check empty it (game/).
#include "app/TZahlomatF.h"
#include "exercise/StarRow.h"

namespace app {

void TZahlomatF::showStarRow()
{
    ZeitL->setCaption(exercise::starRowCaption(game_.stand.starRow, game_.stand.beforeFirstTask));
}

} // namespace app
