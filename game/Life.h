// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The window's life and its help: the creation and the activation as
// transitions of the game, and the help panel shown and hidden.
#include "game/Game.h"

namespace game {

// No check counted yet, nothing to check.
void create(Game& game);
// The time limit stopped, the game not over, the outer tiles shown.
void activate(Game& game);
// The help shown if hidden, hidden if shown; whether it shows now.
bool toggleHelp(Game& game);

} // namespace game
