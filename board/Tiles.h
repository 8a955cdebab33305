// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The tile board's rules: tileRows rows of tileColumns tiles (36 in 9 rows
// of 4), index = row * tileColumns + column; the middle tiles, those wholly
// behind the work panel, stay hidden.
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>

namespace board {

constexpr int tileColumns = 4;
constexpr int tileRows = 9;
constexpr int tileCount = tileColumns * tileRows;
constexpr int tileWidth = 242;
constexpr int tileHeight = 74;
constexpr int boardWidth = tileColumns * tileWidth;
constexpr int boardHeight = tileRows * tileHeight;
constexpr QSize boardSize{boardWidth, boardHeight};
// Where the work panel lies over the board, in the picture panel's
// coordinates: the window places it there.
constexpr QRect workPanelOnBoard{200, 134, 552, 386};

QRect tileBounds(int nr);
bool isMiddleTile(int nr);

// Which tiles are shown, in index order; a shown tile covers its part of the photo.
using ShownTiles = std::array<bool, tileCount>;
// The board as it is made: the outer tiles (26) shown, the middle ones not.
ShownTiles startingTiles();

int countShown(const ShownTiles& shown);
// The c-th shown tile (c from 1) in index order, or -1.
int nthShownTile(const ShownTiles& shown, int c);
// The tile that a wrong answer covers again: the uncovered outer tile with
// the lowest index, once fewer tiles show than the outer ones; else -1.
int tileToCoverAgain(const ShownTiles& shown);

// The decoration that Random(10) picks for a tile.
enum class Decoration { Bild1, Bild2, Version, Freeware, Tempo, Maximum, Kinds, WebAddress };
Decoration decorationFor(int r);

} // namespace board
