// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The rules of the settings intake: text of a memo line to a setting, and the
// summary of the chosen kinds of arithmetic that the tiles show.
#include <QString>
#include <array>
#include <cstdint>

#include "exercise/Kind.h"

namespace exercise {

// What the memos take, and their arrows step through.
struct SettingRange {
    std::int32_t lowest;
    std::int32_t highest;
    std::int32_t notANumber; // what a line that is no number gives
};
constexpr SettingRange rangeBounds{10, 9999, 200};
constexpr SettingRange tempos{0, 10, 0};

// The line's number within rangeBounds, or its notANumber.
std::int32_t rangeBoundFromLine(const QString& line);
// The line's number within tempos, or its notANumber.
std::int32_t tempoFromLine(const QString& line);

// Ticked kinds in the order addition, subtraction, multiplication, division.
using TickedKinds = std::array<bool, kindCount>;

// "Typ(en): " and then " + ", " - ", " · ", " : " for each ticked kind, in the chosen language.
QString kindsSummary(const TickedKinds& ticked);

// Above a bound of 99 the numbers are too wide for the large task font.
constexpr int largeTaskFont = 96;
constexpr int smallTaskFont = 48;
int taskFontPixels(std::int32_t obergrenze);

} // namespace exercise
