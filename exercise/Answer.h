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

// Whether the trimmed answer is the expected number.
bool answerIsRight(const QString& trimmed, std::int32_t ergebnis);

enum class Outcome { TimeOut, Right, Wrong };

// A full star row (37 stars or more) overrides the verdict: the time is up,
// whatever was typed.
constexpr int fullStarRow = 37;
Outcome outcome(std::int32_t starRow, bool richtig);

// The star row of the time limit, as long as the time used. Before the first
// task it is the layout's placeholder, which counts as a row whose time is up.
inline const QString placeholderStarRow = QStringLiteral("oooooooooxoooooooooxoooooooooxooooooooox");
bool rowFull(std::int32_t starRow);
// What the star row of that length shows: that many stars, or at the
// placeholder's length the placeholder, which no row of stars reaches
// because a full row stops it.
QString starRowCaption(std::int32_t starRow);

} // namespace exercise
