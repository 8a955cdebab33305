// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The rules of the answer check: what counts as a typed number, and which
// outcome a check has.
#include <QString>
#include <cstdint>

namespace exercise {

// Removes spaces (code 32 only) from both ends; inner spaces and tabs stay.
void LeerzeichenEntfernen(QString& Text);

// Not empty and only the ten digits "0" to "9": no sign, no separator.
bool digitsOnly(const QString& text);

// Whether the trimmed answer is the expected number, in 0-9, Arabic-Indic
// or Persian digits, mixed too (runtime/Digits.h).
bool answerIsRight(const QString& trimmed, std::int32_t ergebnis);

enum class Outcome { TimeOut, Right, Wrong };

// The time being up overrides the verdict, whatever was typed.
Outcome outcome(bool timeUp, bool richtig);

} // namespace exercise
