#pragma once
// The rules of the answer check: what counts as a typed number, and which
// outcome a check has.
#include <QString>
#include <cstdint>

namespace exercise {

// Removes spaces (code 32 only) from both ends; inner spaces and tabs stay.
void LeerzeichenEntfernen(QString& text);

// Not empty and only the ten digits "0" to "9": no sign, no separator.
bool nurZiffern(const QString& text);

// Whether the trimmed answer is the expected number. An all-digit answer
// too large for 32 bits is simply wrong.
bool antwortRichtig(const QString& getrimmt, std::int32_t ergebnis);

enum class Ausgang { Zeitablauf, Richtig, Falsch };

// A full star row (37 stars or more) overrides the verdict: the time is up,
// whatever was typed.
constexpr int volleSternReihe = 37;
Ausgang ausgang(qsizetype sterne, bool richtig);

} // namespace exercise
