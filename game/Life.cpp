// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Life.h"

namespace game {

// Puts the shared game state at its starting values in two steps, and flips or clears the help
// flag; the tiles are set only by activate, not by create.
void create(Game& game, const QRect& workPanel)
{
    game.finale.workPanel = workPanel;
    game.offers.check = false;
    game.stand.Erfolge = 0;
    game.stand.Versuche = 0;
    game.stand.Stufe = 0;
}

void activate(Game& game)
{
    game.stand.ZeitLaeuft = false;
    game.end.over = false;
    game.tiles = board::startingTiles();
}

void hideHelp(Game& game)
{
    game.helpShown = false;
}

bool toggleHelp(Game& game)
{
    game.helpShown = !game.helpShown;
    return game.helpShown;
}

} // namespace game
