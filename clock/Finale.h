#pragma once
// The finale's rules: 200 ticks after the end of the game the work panel
// shrinks towards its centre, one step every 10 ticks, so that the whole
// photo comes into view; the title shows while the panel passes a height
// between 220 and 250, and at height 1 or less the shrinking stops.
#include <QRect>

namespace finale {

constexpr int verzoegerung = 200;
constexpr int schrittTakt = 10;

bool schrittFaellig(int ticks);
bool titelZeigen(int hoeheVorher);
bool schrumpftNoch(int hoehe);
// Top and left one pixel in, height and width two less.
QRect geschrumpft(const QRect& bounds);

} // namespace finale
