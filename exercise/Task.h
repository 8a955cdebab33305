// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The task generator's rules: the span that grows with the level, the
// numbers of each kind of task, the task text and the pace of the stars.
#include <QString>
#include <cstdint>
#include <functional>

#include "exercise/Kind.h"
#include "exercise/Settings.h"

namespace exercise {

// Random(k): a uniform integer from 0 to k - 1, Random(0) is 0.
using Draw = std::function<int(int)>;

struct Task {
    std::int32_t Zahl1 = 0;
    std::int32_t Zahl2 = 0;
    std::int32_t Ergebnis = 0;
};

// Draws until a ticked kind comes up, so each ticked kind is equally likely.
// With none ticked (possible only before the settings are taken) it is addition.
Kind drawKind(const TickedKinds& ticked, const Draw& random);

// The level a task is set at: one step up for every third check.
std::uint8_t levelAfter(std::uint8_t versuche);
// n = (stufe + 11) * obergrenze / 20, rounded once, a tie to the even neighbour.
std::int32_t span(std::uint8_t stufe, std::int32_t obergrenze);
// The integer nearest to the square root of n.
std::int32_t nearestSquareRoot(std::int32_t n);

// The draws for the kind, in their order.
Task drawNumbers(Kind kind, std::int32_t n, const Draw& random);

QString taskText(Kind kind, const Task& task);

// Whether this language's primary schools write a task from the right, its
// first number rightmost ("٤٢ - ١٧ =" read from the right, as in Arabic), or
// from the left as most do (Persian too, in its own digits).
bool tasksReadFromTheRight();

// q = tempo * ((tempo + 2) div 3).
std::int32_t tempoFactor(std::int32_t tempo);
// Ticks per star: the sum of the task's three numbers over q, rounded, at
// least 6. With tempo 0 the previous pace stays, raised to 6.
std::int32_t starPace(const Task& task, std::int32_t tempo, std::int32_t previous);

} // namespace exercise
