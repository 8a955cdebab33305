// SPDX-License-Identifier: LicenseRef-Zahlomat
// The clock: the ticks that have fallen due since the last event, each of
// which counts, grows the star row, ends the time limit when the row is
// full, and drives the finale. The program wakes only for a tick at which
// something can show; the ticks in between are counted, not handled one by
// one. A tick that changes nothing repaints nothing.
#include <QCoreApplication>

#include "app/TZahlomatF.h"
#include "clock/Schedule.h"
#include "ui/LayoutScale.h"

namespace app {

void TZahlomatF::Timer1Timer(QObject* Sender)
{
    const auto now = clock_->now();
    for (;;) {
        const std::int64_t passed = schedule_.passed(now);
        const std::optional<int> ahead = uhr::ticksUntilDue(game::due(game_));
        if (!ahead || handledTicks_ + *ahead > passed) {
            game::passTicks(game_, passed - handledTicks_);
            handledTicks_ = passed;
            return;
        }
        handledTicks_ += *ahead;
        game::passTicks(game_, *ahead);
        // Far too late: this tick once, and the ones after it from now on.
        if (now - schedule_.timeOf(handledTicks_) > uhr::lateWakeUpBound)
            schedule_.moveOn(handledTicks_, now);
        tickSteps(Sender);
    }
}

void TZahlomatF::tickSteps(QObject* Sender)
{
    const game::Tick tick = game::tick(game_);
    if (tick.starGrown)
        showStarRow();
    if (tick.timeUp)
        CheckBClick(Sender);
    showFinaleStep(game::finaleStep(game_));
}

void TZahlomatF::planNextTick()
{
    if (const std::optional<int> ahead = uhr::ticksUntilDue(game::due(game_)))
        Timer1->armFor(schedule_.timeOf(handledTicks_ + *ahead));
    else
        Timer1->disarm();
}

void TZahlomatF::showFinaleStep(const game::FinaleStep& step)
{
    if (step.titleReached && FotoNr > 0 && !Fotos[FotoNr].Titel.isEmpty()) {
        jpgTitelP->setCaption(Fotos[FotoNr].Titel);
        jpgTitelP->show();
    }
    if (step.shrunk)
        showWorkPanel();
    if (step.quitShown) {
        jpgTitelP->hide();
        showQuitButton();
        Ende2B->setText(QCoreApplication::translate("Window", "Programmende"));
        Ende2B->repaint();
        ui::requestFocus(Ende2B);
    }
}

void TZahlomatF::showWorkPanel()
{
    ui::place(ArbeitsP, game_.finale.workPanel);
}

void TZahlomatF::showQuitButton()
{
    Ende2B->setVisible(game_.finale.quitShown);
}

} // namespace app
