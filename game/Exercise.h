// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The exercise's transitions on the game state: a new task and the check
// of its answer (typed, or the time being up). Each changes the state and
// says what changed; the window then shows it.
//
//   const exercise::Task task = game::newTask(state, ticked, draw);
//   const game::Checked checked = game::check(state, LoesungE->text());
#include <QString>

#include "exercise/Answer.h"
#include "exercise/Spielstand.h"
#include "exercise/Task.h"

namespace game {

// The next task of a ticked kind at the level the checks so far have
// reached, with its pace of stars; the star row empty and the time running.
exercise::Task newTask(exercise::Spielstand& state, const exercise::TickedKinds& ticked, const exercise::Draw& draw);

struct Checked {
    exercise::Outcome outcome;
};

// A check: counted, judged by the trimmed answer, a right one counted too.
// After a wrong answer or a time-out the star row is empty again and the
// time runs on for the same task; after a right one it stops.
Checked check(exercise::Spielstand& state, QString typed);

} // namespace game
