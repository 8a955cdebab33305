// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The window's life and its help: the creation and the activation as
// transitions of the game, and the help panel shown and hidden.
#include <QRect>

#include "game/Game.h"

namespace game {

// No check counted yet, nothing to check; the finale will start from the
// work panel where the window placed it.
void create(Game& game, const QRect& workPanel);
// The time limit stopped, the game not over, the outer tiles shown.
void activate(Game& game);
// The help shown if hidden, hidden if shown; whether it shows now.
bool toggleHelp(Game& game);
// The help hidden, as a new task and a check hide it.
void hideHelp(Game& game);

} // namespace game
