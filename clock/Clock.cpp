#include "clock/Clock.h"

namespace uhr {

std::int32_t nextTick(std::int32_t ticks)
{
    return ticks % 100000 + 1;
}

bool starDue(std::int32_t ticks, std::int32_t tempo, bool zeitLaeuft, std::int32_t sternTakt)
{
    return tempo > 0 && zeitLaeuft && ticks % sternTakt == 0;
}

} // namespace uhr
