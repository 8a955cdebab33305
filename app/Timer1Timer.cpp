// SPDX-License-Identifier: LicenseRef-Zahlomat
// The clock: the ticks that have fallen due since the last event, each of
// which counts, grows the star row, ends the time limit when the row is
// full, and drives the finale. The program wakes only for a tick at which
// something can show; the ticks in between are counted, not handled one by
// one. A tick that changes nothing repaints nothing.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "clock/Clock.h"
#include "clock/Finale.h"
#include "exercise/StarRow.h"
#include "ui/LayoutScale.h"

namespace app {

void TZahlomatF::Timer1Timer(QObject* Sender)
{
    const auto now = clock_->now();
    for (;;) {
        const std::int64_t passed = schedule_.passed(now);
        const std::optional<int> ahead = uhr::ticksUntilDue(due());
        if (!ahead || handledTicks_ + *ahead > passed) {
            game.Ticks = uhr::advance(game.Ticks, passed - handledTicks_);
            handledTicks_ = passed;
            return;
        }
        handledTicks_ += *ahead;
        game.Ticks = uhr::advance(game.Ticks, *ahead);
        // Far too late: this tick once, and the ones after it from now on.
        if (now - schedule_.timeOf(handledTicks_) > uhr::lateWakeUpBound)
            schedule_.moveOn(handledTicks_, now);
        tickSteps(Sender);
    }
}

void TZahlomatF::tickSteps(QObject* Sender)
{
    if (uhr::starDue(game.Ticks, game.Tempo, game.ZeitLaeuft, game.SternTakt))
        addStar();
    if (game.ZeitLaeuft && exercise::timeIsUp(game))
        CheckBClick(Sender);
    finaleStep();
}

uhr::Due TZahlomatF::due() const
{
    return {game.Ticks,     game.Tempo,      game.ZeitLaeuft,
            game.SternTakt, exercise::timeIsUp(game), gameEnd.over && !finale.quitShown};
}

void TZahlomatF::planNextTick()
{
    if (const std::optional<int> ahead = uhr::ticksUntilDue(due()))
        Timer1->armFor(schedule_.timeOf(handledTicks_ + *ahead));
    else
        Timer1->disarm();
}

void TZahlomatF::finaleStep()
{
    if (!gameEnd.over || !uhr::finaleStepDue(game.Ticks))
        return;
    const int height = finale.workPanel.height();
    if (FotoNr > 0 && !Fotos[FotoNr].Titel.isEmpty() && uhr::titleShows(height)) {
        jpgTitelP->setCaption(Fotos[FotoNr].Titel);
        jpgTitelP->show();
    }
    if (uhr::stillShrinking(height)) {
        finale.workPanel = uhr::shrunk(finale.workPanel);
        showWorkPanel();
    } else if (!finale.quitShown) {
        jpgTitelP->hide();
        finale.quitShown = true;
        showQuitButton();
        Ende2B->setText(QCoreApplication::translate("Window", "Programmende"));
        Ende2B->repaint();
        ui::requestFocus(Ende2B);
    }
}

void TZahlomatF::showWorkPanel()
{
    ui::place(ArbeitsP, finale.workPanel);
}

void TZahlomatF::showQuitButton()
{
    Ende2B->setVisible(finale.quitShown);
}

} // namespace app
