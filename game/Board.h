// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The board's transitions: a right answer uncovers a tile at random, a wrong
// one covers an outer tile again with a decoration drawn for it, and a right
// answer with no tile left ends the game.
//
//   const game::TileChange change = game::KachelWechsel(game, Erfolg, draw);
#include "exercise/Task.h"
#include "game/Game.h"

namespace game {

int KachelnZaehlen(const Game& game);
// A shown tile drawn at random, or -1 when none is shown.
int ZufallsKachel(const Game& game, const exercise::Draw& draw);

struct TileChange {
    int uncovered = -1;
    int coveredAgain = -1; // its decoration drawn
    bool ended = false;
};
TileChange KachelWechsel(Game& game, bool Erfolg, const exercise::Draw& draw);

// A decoration drawn for the tile: Random(10) picks it.
void decorateTile(Game& game, int nr, const exercise::Draw& draw);
// One drawn for each tile in index order, as the settings are taken.
void decorateAllTiles(Game& game, const exercise::Draw& draw);

// The end of the game: no new task is offered, the clock starts the finale
// from tick 0 and the time limit is off.
void SpielEnde(Game& game);

} // namespace game
