// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/Photos.h"

#include "runtime/Files.h"
#include "runtime/Windows1252.h"

namespace board {

QByteArray TitelDateiName(const QByteArray& Name)
{
    const QByteArray upper = runtime::asciiUpper(Name);
    const qsizetype p = upper.indexOf(".JPG");
    const QByteArray stem = p >= 0 ? Name.left(p) : upper;
    return stem + ".txt";
}

QString readTitle(const QByteArray& titleFile)
{
    const auto line = runtime::readFirstLine(titleFile);
    return line ? runtime::fromWindows1252(*line) : QString();
}

} // namespace board
