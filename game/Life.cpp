// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Life.h"

namespace game {

void create(Game& game)
{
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

bool toggleHelp(Game& game)
{
    game.helpShown = !game.helpShown;
    return game.helpShown;
}

} // namespace game
