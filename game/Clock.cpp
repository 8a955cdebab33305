// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Clock.h"

#include "clock/Clock.h"

namespace game {

void passTicks(Game& game, std::int64_t n)
{
    game.stand.Ticks = uhr::advance(game.stand.Ticks, n);
}

// Only reads the game; the last flag is true from the game's end until finaleStep has set
// quitShown.
uhr::Due due(const Game& game)
{
    const exercise::Spielstand& stand = game.stand;
    return {stand.Ticks,
            stand.Tempo,
            stand.ZeitLaeuft,
            stand.SternTakt,
            exercise::timeIsUp(stand),
            game.end.over && !game.finale.quitShown};
}

Tick tick(Game& game)
{
    exercise::Spielstand& stand = game.stand;
    Tick tick;
    // The star is added before the time is judged, so the one that makes the row 37 long reports
    // timeUp in the same tick.
    if (uhr::starDue(stand.Ticks, stand.Tempo, stand.ZeitLaeuft, stand.SternTakt)) {
        ++stand.starRow;
        tick.starGrown = true;
    }
    tick.timeUp = stand.ZeitLaeuft && exercise::timeIsUp(stand);
    return tick;
}

FinaleStep finaleStep(Game& game)
{
    FinaleStep step;
    if (!game.end.over || !uhr::finaleStepDue(game.stand.Ticks))
        return step;
    // Taken before the shrinking, so titleReached speaks of the height the panel had until now.
    const int height = game.finale.workPanel.height();
    step.titleReached = uhr::titleShows(height);
    if (uhr::stillShrinking(height)) {
        game.finale.workPanel = uhr::shrunk(game.finale.workPanel);
        step.shrunk = true;
    } else if (!game.finale.quitShown) {
        // Set once, when no shrinking is left; later calls leave the step's quitShown false.
        game.finale.quitShown = true;
        step.quitShown = true;
    }
    return step;
}

} // namespace game
