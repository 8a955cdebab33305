// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The star row of the time limit, as long as the time used: a star for each
// step of the task's pace, full at 37 stars, when the time is up. Before the
// first task it is the layout's placeholder, which counts as a full row.
#include <QString>
#include <cstdint>

namespace exercise {

constexpr int fullStarRow = 37;
inline const QString placeholderStarRow = QStringLiteral("oooooooooxoooooooooxoooooooooxooooooooox");

bool rowFull(std::int32_t starRow);
// What the star row of that length shows: that many stars, or at the
// placeholder's length the placeholder, which no row of stars reaches
// because a full row stops it.
QString starRowCaption(std::int32_t starRow);

} // namespace exercise
