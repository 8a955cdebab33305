#pragma once
// The rules of the settings intake: text of a memo line to a setting, and the
// summary of the chosen kinds of arithmetic that the tiles show.
#include <QString>
#include <array>
#include <cstdint>

namespace exercise {

// Not a number gives 200; then clamped to 10 ... 9999.
std::int32_t obergrenzeAus(const QString& zeile);
// Not a number gives 0; then clamped to 0 ... 10.
std::int32_t tempoAus(const QString& zeile);

// Ticked kinds in the order addition, subtraction, multiplication, division.
using Angekreuzt = std::array<bool, 4>;

// "Typ(en): " and then " + ", " - ", " · ", " : " for each ticked kind.
QString typenText(const Angekreuzt& angekreuzt);

// Above a bound of 99 the numbers are too wide for the large task font.
constexpr int grosseAufgabenSchrift = 96;
constexpr int kleineAufgabenSchrift = 48;
int aufgabenSchrift(std::int32_t obergrenze);

} // namespace exercise
