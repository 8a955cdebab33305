// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/Photos.h"

#include "board/TitleText.h"
#include "runtime/Files.h"

namespace board {

QByteArray TitelDateiName(const QByteArray& Name)
{
    const QByteArray upper = runtime::asciiUpper(Name);
    const qsizetype p = upper.indexOf(".JPG");
    // Upper-casing ASCII keeps the length, so a position found in the copy also fits Name. The
    // first match counts: "a.jpg.jpg" gives "a.txt".
    const QByteArray stem = p >= 0 ? Name.left(p) : upper;
    return stem + ".txt";
}

QString readTitle(const QByteArray& titleFile)
{
    // holdsFirstLineEnd tells the reader when it has enough, as only the first line matters.
    const auto start = runtime::readFileStart(titleFile, holdsFirstLineEnd);
    return start ? titleText(*start) : QString();
}

} // namespace board
