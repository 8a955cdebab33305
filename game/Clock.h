// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The clock's transitions: the ticks counted, the steps of a handled tick
// (a star where one is due, the time then up or not), and the finale's step.
//
//   game::passTicks(game, n);
//   const game::Tick tick = game::tick(game);
//   const game::FinaleStep step = game::finaleStep(game);
#include <cstdint>

#include "clock/Schedule.h"
#include "game/Game.h"

namespace game {

// The tick counter moved on by n ticks, wrapping as it does.
void passTicks(Game& game, std::int64_t n);

// What the next tick at which something can show depends on.
uhr::Due due(const Game& game);

struct Tick {
    bool starGrown = false;
    bool timeUp = false; // the time limit runs and is now up: the answer is checked as it stands
};
Tick tick(Game& game);

struct FinaleStep {
    bool titleReached = false; // the work panel's height is where the photo's title shows
    bool shrunk = false;
    bool quitShown = false; // the panel has shrunk away: "Programmende" shows now
};
// Every 10 ticks after the end's first 200, until "Programmende" shows.
FinaleStep finaleStep(Game& game);

} // namespace game
