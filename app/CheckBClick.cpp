// SPDX-License-Identifier: LicenseRef-Zahlomat
// The answer check: the typed answer judged and counted (game::check), then
// the verdict, the counters and the board shown.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "app/Texts.h"
#include "runtime/Numbers.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace app {

void TZahlomatF::CheckBClick(QObject*)
{
    const game::Checked checked = game::check(game_, LoesungE->text());
    showHelp();
    newB->setEnabled(game_.offers.newTask);
    ui::requestFocus(newB);
    CheckB->setEnabled(game_.offers.check);
    AnzahlL->setCaption(app::inShownDigits(runtime::IntToStr(game_.stand.Versuche)));

    const auto tryAgain = [this](const QColor& colour, const QString& text) {
        sound_->MessageBeep(ui::Beep::MB_ICONERROR);
        ui::setFontColor(KorrekturL, colour);
        ui::setColor(TitelP, clMaroon);
        KorrekturL->setCaption(text);
        showStarRow();
        KachelWechsel(false);
        ui::requestFocus(LoesungE);
    };
    switch (checked.outcome) {
    case exercise::Outcome::TimeOut:
        //: KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold. "´" is the
        //: apostrophe of "Probier es".
        tryAgain(
            clMaroon,
            app::labelText(QCoreApplication::translate("Verdicts", "Schade, \ndie Zeit ist um!\nProbier´s nochmal!")));
        break;
    case exercise::Outcome::Wrong:
        //: KorrekturL: three lines of at most 209 px in Times New Roman 16 px bold.
        tryAgain(clRed,
                 app::labelText(
                     QCoreApplication::translate("Verdicts", "Nein, \ndas ist leider falsch!\nProbier´s nochmal!")));
        break;
    case exercise::Outcome::Right:
        ui::setFontColor(KorrekturL, clGreen);
        ui::setColor(TitelP, clGreen);
        //: KorrekturL: an empty first line, then two lines of at most 209 px in Times New Roman 16 px bold.
        KorrekturL->setCaption(
            app::labelText(QCoreApplication::translate("Verdicts", "\nJawohl, \ndiese Lösung ist richtig!")));
        sound_->MessageBeep(ui::Beep::MB_OK);
        KachelWechsel(true);
        PlusL->setCaption(app::inShownDigits(runtime::IntToStr(game_.stand.Erfolge)));
        LoesungE->setReadOnly(!game_.offers.answerOpen);
        ui::requestFocus(newB);
        break;
    }
}

void TZahlomatF::LoesungEKeyDown(QObject* Sender, unsigned short& Key, Qt::KeyboardModifiers)
{
    if (Key == 13 && !game_.end.over)
        CheckBClick(Sender);
}

} // namespace app
