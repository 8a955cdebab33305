#include "clock/Finale.h"

namespace finale {

bool schrittFaellig(int ticks)
{
    return ticks >= verzoegerung && ticks % schrittTakt == 0;
}

bool titelZeigen(int hoeheVorher)
{
    return hoeheVorher > 220 && hoeheVorher < 250;
}

bool schrumpftNoch(int hoehe)
{
    return hoehe > 1;
}

QRect geschrumpft(const QRect& bounds)
{
    return {bounds.left() + 1, bounds.top() + 1, bounds.width() - 2, bounds.height() - 2};
}

} // namespace finale
