/*
 * Answers questions about the board from tile numbers and an array of shown flags, keeping no
 * state and touching no widget. The caller takes a snapshot of the flags, and the functions count
 * it or search it in index order, with -1 for no tile.
 */
#include "board/Kacheln.h"

namespace board {

QRect kachelRahmen(int nr)
{
    return {(nr % 4) * KachelBreite + 1, (nr / 4) * KachelHoehe + 1, KachelBreite, KachelHoehe};
}

bool istMittelKachel(int nr)
{
    const int spalte = nr % 4;
    const int zeile = nr / 4;
    // Columns 1 and 2 of rows 2 to 6: tiles 9 and 10 up to 25 and 26.
    return (spalte == 1 || spalte == 2) && zeile >= 2 && zeile <= 6;
}

int gezeigtZaehlen(const Sichtbar& sichtbar)
{
    int n = 0;
    for (const bool s : sichtbar)
        n += s ? 1 : 0;
    return n;
}

int gezeigteKachel(const Sichtbar& sichtbar, int c)
{
    int gezaehlt = 0;
    for (int nr = 0; nr < KachelAnzahl; ++nr) {
        // The count rises only at shown tiles, so a c of 0 or above the number shown ends in -1.
        if (sichtbar[nr] && ++gezaehlt == c)
            return nr;
    }
    return -1;
}

int wiederZuDecken(const Sichtbar& sichtbar)
{
    // With at most 25 shown, at least 11 are hidden and only ten are middle tiles.
    if (gezeigtZaehlen(sichtbar) >= 26)
        return -1;
    for (int nr = 0; nr < KachelAnzahl; ++nr) {
        if (!sichtbar[nr] && !istMittelKachel(nr))
            return nr;
    }
    return -1;
}

Verzierung verzierung(int r)
{
    static constexpr std::array<Verzierung, 10> tafel = {
        Verzierung::Bild1, Verzierung::Bild2, Verzierung::Version, Verzierung::Freeware, Verzierung::Tempo,
        Verzierung::Tempo, Verzierung::Maximum, Verzierung::Maximum, Verzierung::Typen, Verzierung::Adresse,
    };
    // Tempo and Maximum stand twice, so each has two chances in ten. An r outside 0 to 9 makes
    // at() throw.
    return tafel.at(static_cast<std::size_t>(r));
}

} // namespace board
