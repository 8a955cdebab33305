// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The star row of the time limit, as long as the time used: a star for each
// step of the task's pace, full at 37 stars, when the time is up. Before the
// first task it shows the layout's placeholder.
#include <QString>
#include <cstdint>

namespace exercise {

constexpr int fullStarRow = 37;
inline const QString placeholderStarRow = QStringLiteral("oooooooooxoooooooooxoooooooooxooooooooox");

bool rowFull(std::int32_t starRow);
// What the star row shows: that many stars, or before the first task the placeholder.
QString starRowCaption(std::int32_t starRow, bool beforeFirstTask);

} // namespace exercise
