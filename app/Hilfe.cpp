// SPDX-License-Identifier: LicenseRef-Zahlomat
// The help panel and the focus rules that let the whole game be played with Enter.
#include "app/TZahlomatF.h"

namespace app {

void TZahlomatF::HilfeBBClick(QObject*)
{
    helpShown = !helpShown;
    showHelp();
    if (helpShown)
        ui::requestFocus(HilfeBB); // Enter on "Hilfe" hides the help again
    else if (newB->isEnabled())
        ui::requestFocus(newB);
    else
        ui::requestFocus(LoesungE);
}

void TZahlomatF::RechenartCB1Click(QObject*)
{
    ui::requestFocus(newB);
}

void TZahlomatF::hideHelp()
{
    helpShown = false;
    showHelp();
}

void TZahlomatF::showHelp()
{
    HilfeP->setVisible(helpShown);
}

} // namespace app
