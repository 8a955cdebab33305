// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The whole state of one game, for the life of the window: the settings in
// force, the open task, the counters and the star row; the tiles shown and
// what each shows; the end and the finale; the help; and what the window
// offers to do next. The transitions of this folder change it, the window
// shows it. Nothing of it is saved.
#include <array>

#include "board/Tiles.h"
#include "clock/Finale.h"
#include "exercise/Settings.h"
#include "exercise/Spielstand.h"

namespace game {

// What the controls offer: "neue Aufgabe", "Check", and typing an answer.
struct Offers {
    bool newTask = true;
    bool check = false;
    bool answerOpen = true;
};

struct Game {
    exercise::Spielstand stand;
    exercise::TickedKinds ticked{}; // the kinds in force: as ticked at the last task
    board::ShownTiles tiles{};      // none before the activation
    std::array<board::Decoration, board::tileCount> decorations{};
    uhr::GameEnd end;
    uhr::FinaleProgress finale;
    bool helpShown = false; // the help panel over the task
    Offers offers;
};

} // namespace game
