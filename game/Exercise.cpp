// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "game/Exercise.h"

#include <algorithm>

#include "game/Board.h"
#include "game/Life.h"

namespace game {

// The ticked kinds are taken on each call, the rest only while no check has been counted; false
// says that the rest was left alone.
bool VorgabenUebernehmen(Game& game, const SettingsAsTyped& settings, const exercise::Draw& draw)
{
    game.ticked = settings.ticked;
    exercise::Spielstand& stand = game.stand;
    if (stand.Versuche != 0)
        return false;
    stand.Obergrenze = exercise::rangeBoundFromLine(settings.rangeLine);
    stand.Tempo = exercise::tempoFromLine(settings.tempoLine);
    // With no kind but addition ticked, addition is.
    if (std::none_of(game.ticked.begin() + 1, game.ticked.end(), [](bool ticked) { return ticked; }))
        game.ticked[int(exercise::Kind::Addition)] = true;
    // Comes after the fallback, so that the summary shows addition too.
    stand.TypenText = exercise::kindsSummary(game.ticked);
    decorateAllTiles(game, draw);
    return true;
}

NewTask newTask(Game& game, const exercise::Draw& draw)
{
    NewTask next;
    exercise::Spielstand& stand = game.stand;
    // This and the next line clear both things timeIsUp looks at, so a new task starts with its
    // whole time.
    stand.beforeFirstTask = false;
    stand.starRow = 0;
    stand.ZeitLaeuft = true;
    stand.Rechenart = exercise::drawKind(game.ticked, draw);
    stand.Stufe = exercise::levelAfter(stand.Versuche);
    const std::int32_t n = exercise::span(stand.Stufe, stand.Obergrenze);
    next.task = exercise::drawNumbers(stand.Rechenart, n, draw);
    stand.Zahl1 = next.task.Zahl1;
    stand.Zahl2 = next.task.Zahl2;
    stand.Ergebnis = next.task.Ergebnis;
    // Worked out before SpielEnde, which sets Tempo to 0.
    stand.SternTakt = exercise::starPace(next.task, stand.Tempo, stand.SternTakt);
    game.offers = {.newTask = false, .check = true, .answerOpen = true};
    // With no tile left the task is still returned, with ended set.
    if (KachelnZaehlen(game) == 0) {
        SpielEnde(game);
        next.ended = true;
    }
    return next;
}

Checked check(Game& game, QString typed)
{
    exercise::Spielstand& stand = game.stand;
    hideHelp(game);
    stand.ZeitLaeuft = false;
    // Counted whatever the verdict, so wrong tries count towards the next task's level too.
    ++stand.Versuche;
    exercise::LeerzeichenEntfernen(typed);
    stand.Richtig = exercise::answerIsRight(typed, stand.Ergebnis);
    // timeIsUp must be asked before the reset below, which would hide that the time was up.
    const exercise::Outcome outcome = exercise::outcome(exercise::timeIsUp(stand), stand.Richtig);
    game.offers.newTask = true;
    game.offers.check = false;
    if (outcome == exercise::Outcome::Right) {
        ++stand.Erfolge;
        game.offers.answerOpen = false;
    } else {
        // The row emptied; before the first task that ends its placeholder.
        stand.beforeFirstTask = false;
        // The same task stays open for another try, with the whole time again.
        stand.starRow = 0;
        stand.ZeitLaeuft = true;
    }
    return {outcome};
}

} // namespace game
