// SPDX-License-Identifier: LicenseRef-Zahlomat
// "neue Aufgabe": sets the next task and starts its time limit.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "app/Texts.h"
#include "game/Life.h"
#include "ui/Look.h"

namespace app {

void TZahlomatF::newBClick(QObject*)
{
    game::hideHelp(game_);
    showHelp();
    loadLogos(); // an Enter right after the start may come before them
    if (game::VorgabenUebernehmen(game_, settingsAsTyped(), draw_))
        showSettings();
    const game::NewTask next = game::newTask(game_, draw_);
    showStarRow();
    KorrekturL->show();
    LoesungE->setReadOnly(!game_.offers.answerOpen);
    LoesungE->clear();
    CheckB->setEnabled(game_.offers.check);
    newB->setEnabled(game_.offers.newTask);
    AufgabeL->setCaption(app::inShownDigits(exercise::taskText(game_.stand.Rechenart, next.task)));
    ui::setFontColor(KorrekturL, ui::colors::clNavy);
    //: KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. "Check" is the
    //: caption of the button CheckB, exactly as translated there.
    KorrekturL->setCaption(app::labelText(QCoreApplication::translate(
        "Verdicts", "Tippe die Lösung ein und\nklicke danach auf \"Check\"\noder drücke die Eingabetaste!")));
    ui::requestFocus(LoesungE);
    if (next.ended)
        showEnd();
}

} // namespace app
