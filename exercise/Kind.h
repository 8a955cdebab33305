// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The kinds of arithmetic and the sign each shows in a task.
#include <QString>
#include <cstdint>

namespace exercise {

// The kinds of arithmetic, numbered as Rechenart holds them.
enum class Kind : std::uint8_t { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };
constexpr int kindCount = 4;

// "+", "-", "·", ":", the last two in the chosen language.
QString sign(Kind kind);
// The sign between blanks: " + ", " - ", " · ", " : ".
QString signText(Kind kind);

} // namespace exercise
