// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The exercise's transitions: the settings taken at the first task, a new
// task, and the check of its answer (typed, or the time being up). Each
// changes the game and says what changed; the window then shows it.
//
//   if (game::VorgabenUebernehmen(game, settingsAsTyped, draw)) ...
//   const game::NewTask next = game::newTask(game, draw);
//   const game::Checked checked = game::check(game, LoesungE->text());
#include <QString>

#include "exercise/Answer.h"
#include "exercise/Task.h"
#include "game/Game.h"

namespace game {

// The settings as the user left them: the memos' first lines as shown, and the ticked boxes.
struct SettingsAsTyped {
    QString rangeLine;
    QString tempoLine;
    exercise::TickedKinds ticked{};
};

// Before each new task: the kinds in force are those ticked (the boxes can
// change until the settings are taken). When no check is counted (the first
// task, or the checks wrapped to 0) the settings are taken too: range and
// tempo, addition when no other kind is ticked, and a decoration for every
// tile, drawn in tile order. Whether they were taken.
bool VorgabenUebernehmen(Game& game, const SettingsAsTyped& settings, const exercise::Draw& draw);

struct NewTask {
    exercise::Task task;
    bool ended = false; // no tile was left to uncover: the game ends here
};

// The next task of a kind in force at the level the checks so far have
// reached, with its pace of stars; the star row empty, the time running,
// the answer open.
NewTask newTask(Game& game, const exercise::Draw& draw);

struct Checked {
    exercise::Outcome outcome;
};

// A check: the help hidden, counted, judged by the trimmed answer, a right
// one counted too. After a wrong answer or a time-out the star row is empty
// again and the time runs on for the same task; after a right one it stops
// and the answer closes. "neue Aufgabe" is offered either way.
Checked check(Game& game, QString typed);

} // namespace game
