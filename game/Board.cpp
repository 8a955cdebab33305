// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Board.h"

namespace game {

int KachelnZaehlen(const Game& game)
{
    return board::countShown(game.tiles);
}

int ZufallsKachel(const Game& game, const exercise::Draw& draw)
{
    const int n = KachelnZaehlen(game);
    // Returns before drawing, so an empty board uses up no random number.
    if (n == 0)
        return -1;
    // draw gives 0 to n - 1, while the shown tiles are counted from 1.
    return board::nthShownTile(game.tiles, draw(n) + 1);
}

TileChange KachelWechsel(Game& game, bool Erfolg, const exercise::Draw& draw)
{
    TileChange change;
    if (Erfolg) {
        // Uncovering the last tile doesn't set ended; that takes a right answer with the board
        // already empty, unless newTask finds it empty first.
        change.uncovered = ZufallsKachel(game, draw);
        if (change.uncovered >= 0) {
            game.tiles[change.uncovered] = false;
        } else {
            SpielEnde(game);
            change.ended = true;
        }
        return change;
    }
    change.coveredAgain = board::tileToCoverAgain(game.tiles);
    // A negative result leaves the board as it is, and no decoration is drawn.
    if (change.coveredAgain >= 0) {
        game.tiles[change.coveredAgain] = true;
        decorateTile(game, change.coveredAgain, draw);
    }
    return change;
}

void decorateTile(Game& game, int nr, const exercise::Draw& draw)
{
    game.decorations[nr] = board::decorationFor(draw(10));
}

void decorateAllTiles(Game& game, const exercise::Draw& draw)
{
    for (int nr = 0; nr < board::tileCount; ++nr)
        decorateTile(game, nr, draw);
}

void SpielEnde(Game& game)
{
    game.offers.newTask = false;
    game.end.over = true;
    // finaleStep reads this counter, so its steps are timed from here.
    game.stand.Ticks = 0;
    game.stand.Tempo = 0;
}

} // namespace game
