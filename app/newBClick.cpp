// SPDX-License-Identifier: LicenseRef-Zahlomat
// "neue Aufgabe": sets the next task and starts its time limit.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "app/Texts.h"
#include "exercise/Task.h"
#include "game/Exercise.h"
#include "ui/Look.h"

namespace app {

void TZahlomatF::newBClick(QObject*)
{
    const exercise::Draw draw = [this](int k) { return random(k); };
    hideHelp();
    loadLogos(); // an Enter right after the start may come before them
    if (game.Versuche == 0)
        VorgabenUebernehmen();
    const exercise::Task task = game::newTask(game, tickedKinds(), draw);
    showStarRow();
    KorrekturL->show();
    LoesungE->setReadOnly(false);
    LoesungE->clear();
    CheckB->setEnabled(true);
    newB->setEnabled(false);
    AufgabeL->setCaption(app::inShownDigits(exercise::taskText(game.Rechenart, task)));
    ui::setFontColor(KorrekturL, ui::colors::clNavy);
    //: KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. "Check" is the
    //: caption of the button CheckB, exactly as translated there.
    KorrekturL->setCaption(app::labelText(QCoreApplication::translate(
        "Verdicts", "Tippe die Lösung ein und\nklicke danach auf \"Check\"\noder drücke die Eingabetaste!")));
    ui::requestFocus(LoesungE);
    if (KachelnZaehlen() == 0)
        SpielEnde();
}

} // namespace app
