#pragma once
// The tile board's rules: 36 tiles in 9 rows of 4, index = row * 4 + column;
// the ten middle tiles lie behind the work panel and stay hidden.
#include <QRect>
#include <array>
#include <cstdint>

namespace board {

constexpr int KachelAnzahl = 36;
constexpr int KachelBreite = 242;
constexpr int KachelHoehe = 74;

QRect kachelRahmen(int nr);
bool istMittelKachel(int nr);

using Sichtbar = std::array<bool, KachelAnzahl>;

int gezeigtZaehlen(const Sichtbar& sichtbar);
// The c-th shown tile (c from 1) in index order, or -1.
int gezeigteKachel(const Sichtbar& sichtbar, int c);
// The tile that a wrong answer covers again: the uncovered outer tile with
// the lowest index, once at most 25 tiles are shown; else -1.
int wiederZuDecken(const Sichtbar& sichtbar);

// The decoration that Random(10) picks for a tile.
enum class Verzierung { Bild1, Bild2, Version, Freeware, Tempo, Maximum, Typen, Adresse };
Verzierung verzierung(int r);

} // namespace board
