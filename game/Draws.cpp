// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Draws.h"

namespace game {

std::optional<int> Draws::foresee(int) const
{
    return std::nullopt;
}

void Draws::randomize() {}

exercise::Draw Draws::draw()
{
    return [this](int range) { return (*this)(range); };
}

// A copy of the generator draws what the generator will.
std::optional<int> RandomDraws::foresee(int range) const
{
    runtime::Random copy = random;
    return copy(range);
}

} // namespace game
