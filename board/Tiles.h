// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The tile board's rules: 36 tiles in 9 rows of 4, index = row * 4 + column;
// the middle tiles, those wholly behind the work panel, stay hidden.
#include <QRect>
#include <array>
#include <cstdint>

namespace board {

constexpr int tileColumns = 4;
constexpr int tileRows = 9;
constexpr int tileCount = tileColumns * tileRows;
constexpr int tileWidth = 242;
constexpr int tileHeight = 74;
// Where the work panel lies over the board, in the picture panel's
// coordinates: the window places it there.
constexpr QRect workPanelOnBoard{200, 134, 552, 386};

QRect tileBounds(int nr);
bool isMiddleTile(int nr);

// Which tiles are shown, in index order; a shown tile covers its part of the photo.
using ShownTiles = std::array<bool, tileCount>;
// The board as it is made: the 26 outer tiles shown, the middle ones not.
ShownTiles startingTiles();

int countShown(const ShownTiles& shown);
// The c-th shown tile (c from 1) in index order, or -1.
int nthShownTile(const ShownTiles& shown, int c);
// The tile that a wrong answer covers again: the uncovered outer tile with
// the lowest index, once at most 25 tiles are shown; else -1.
int tileToCoverAgain(const ShownTiles& shown);

// The decoration that Random(10) picks for a tile.
enum class Decoration { Bild1, Bild2, Version, Freeware, Tempo, Maximum, Kinds, WebAddress };
Decoration decorationFor(int r);

} // namespace board
