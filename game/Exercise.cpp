// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Exercise.h"

namespace game {

exercise::Task newTask(exercise::Spielstand& state, const exercise::TickedKinds& ticked, const exercise::Draw& draw)
{
    state.beforeFirstTask = false;
    state.starRow = 0;
    state.ZeitLaeuft = true;
    state.Rechenart = exercise::drawKind(ticked, draw);
    state.Stufe = state.Versuche / 3;
    const std::int32_t n = exercise::span(state.Stufe, state.Obergrenze);
    const exercise::Task task = exercise::drawNumbers(state.Rechenart, n, draw);
    state.Zahl1 = task.Zahl1;
    state.Zahl2 = task.Zahl2;
    state.Ergebnis = task.Ergebnis;
    state.SternTakt = exercise::starPace(task, state.Tempo, state.SternTakt);
    return task;
}

Checked check(exercise::Spielstand& state, QString typed)
{
    state.ZeitLaeuft = false;
    ++state.Versuche;
    exercise::LeerzeichenEntfernen(typed);
    state.Richtig = exercise::answerIsRight(typed, state.Ergebnis);
    const exercise::Outcome outcome = exercise::outcome(exercise::timeIsUp(state), state.Richtig);
    if (outcome == exercise::Outcome::Right) {
        ++state.Erfolge;
    } else {
        // The row emptied; before the first task that ends its placeholder.
        state.beforeFirstTask = false;
        state.starRow = 0;
        state.ZeitLaeuft = true;
    }
    return {outcome};
}

} // namespace game
