// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/StarRow.h"

namespace exercise {

bool rowFull(std::int32_t starRow)
{
    return starRow >= fullStarRow;
}

QString starRowCaption(std::int32_t starRow, bool beforeFirstTask)
{
    // A row of 0 gives an empty caption, as after newTask; the placeholder ignores starRow
    // altogether.
    return beforeFirstTask ? placeholderStarRow : QString(starRow, u'*');
}

} // namespace exercise
