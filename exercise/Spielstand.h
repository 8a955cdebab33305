// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The exercise's part of the game state (game::Game holds it): the task,
// the counters, the settings taken, the clock's counter and the star row.
#include <QString>
#include <cstdint>

#include "exercise/Kind.h"
#include "exercise/StarRow.h"

namespace exercise {

struct Spielstand {
    Kind Rechenart = Kind::Addition;
    std::uint8_t Erfolge = 0;  // right answers, wraps from 255 to 0
    std::uint8_t Versuche = 0; // checks, wraps from 255 to 0
    std::uint8_t Stufe = 0;    // the level of the last task (exercise::levelAfter)
    std::int32_t Zahl1 = 0;
    std::int32_t Zahl2 = 0;
    std::int32_t Ergebnis = 0;
    std::int32_t Obergrenze = 0;
    std::int32_t Tempo = 0;     // 0: no time limit
    std::int32_t SternTakt = 0; // ticks per star
    bool ZeitLaeuft = false;
    bool Richtig = false;
    std::int32_t Ticks = 0;
    QString TypenText;
    bool beforeFirstTask = true; // neither a task nor a check yet: the row's placeholder, the time up
    std::int32_t starRow = 0;    // the star row's length
};

// Whether the time for an answer is up: the star row full, or no task set yet.
inline bool timeIsUp(const Spielstand& state)
{
    return state.beforeFirstTask || rowFull(state.starRow);
}

} // namespace exercise
