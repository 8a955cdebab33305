// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/Tiles.h"

namespace board {

QRect tileBounds(int nr)
{
    // Tile 35 is column 3, row 8: left 3 * 242 + 1 = 727, top 8 * 74 + 1 = 593.
    return {(nr % tileColumns) * tileWidth + 1, (nr / tileColumns) * tileHeight + 1, tileWidth, tileHeight};
}

bool isMiddleTile(int nr)
{
    // The tile must lie wholly inside the panel, which spans x 200 to 751 and y 134 to 519. Tile
    // 26 spans 485 to 726 and 445 to 518 and is a middle tile; tile 27 reaches x 968 and is not.
    return workPanelOnBoard.contains(tileBounds(nr));
}

ShownTiles startingTiles()
{
    ShownTiles shown{};
    for (int nr = 0; nr < tileCount; ++nr)
        shown[nr] = !isMiddleTile(nr);
    return shown;
}

int countShown(const ShownTiles& shown)
{
    int n = 0;
    for (const bool s : shown)
        n += s ? 1 : 0;
    return n;
}

int nthShownTile(const ShownTiles& shown, int c)
{
    int counted = 0;
    for (int nr = 0; nr < tileCount; ++nr) {
        if (shown[nr] && ++counted == c)
            return nr;
    }
    return -1;
}

int tileToCoverAgain(const ShownTiles& shown)
{
    // With fewer shown than the outer tiles (26), more are hidden than the
    // middle ones (10): an outer tile is uncovered.
    static const int outerTiles = countShown(startingTiles());
    // A fresh board shows exactly this many, so nothing is covered until a tile has been
    // uncovered.
    if (countShown(shown) >= outerTiles)
        return -1;
    for (int nr = 0; nr < tileCount; ++nr) {
        if (!shown[nr] && !isMiddleTile(nr))
            return nr;
    }
    return -1;
}

Decoration decorationFor(int r)
{
    static constexpr std::array<Decoration, 10> table = {
        Decoration::Bild1, Decoration::Bild2,   Decoration::Version, Decoration::Freeware, Decoration::Tempo,
        Decoration::Tempo, Decoration::Maximum, Decoration::Maximum, Decoration::Kinds,    Decoration::WebAddress,
    };
    // A negative r turns into a huge index, so at() throws for it as for 10 and above.
    return table.at(static_cast<std::size_t>(r));
}

} // namespace board
