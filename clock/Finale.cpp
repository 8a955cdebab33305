// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "clock/Finale.h"

namespace uhr {

bool finaleStepDue(int ticks)
{
    return ticks >= finaleDelay && ticks % finaleStepTicks == 0;
}

bool titleShows(int heightBefore)
{
    // Both limits are exclusive: 221 to 249 show the title.
    return heightBefore > 220 && heightBefore < 250;
}

bool stillShrinking(int height)
{
    // Each step takes two off, so an even height goes from 2 to 0 and an odd one from 3 to 1.
    return height > 1;
}

QRect shrunk(const QRect& bounds)
{
    return {bounds.left() + 1, bounds.top() + 1, bounds.width() - 2, bounds.height() - 2};
}

} // namespace uhr
