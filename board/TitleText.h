// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A title file's first line as text, in whichever encoding the parent's
// editor wrote it: UTF-16 or UTF-8 after a byte-order mark, unmarked UTF-8,
// or Windows-1252 for every file that is not valid UTF-8.
#include <QByteArrayView>
#include <QString>

namespace board {

// The title of a title file whose first bytes are `fileStart`: its first
// line, ended by a line feed, a character 26 or the end of the bytes, without
// carriage returns. A byte-order mark FF FE or FE FF makes it UTF-16 (little
// or big endian), EF BB BF UTF-8; without a mark, bytes that are valid UTF-8
// and hold at least one byte above 0x7F are UTF-8, all others Windows-1252.
// What cannot be decoded becomes U+FFFD.
QString titleText(QByteArrayView fileStart);

// Whether `fileStart` already holds the end of the first line, for reading
// a file in pieces; `from` is where the newest piece begins.
bool holdsFirstLineEnd(QByteArrayView fileStart, qsizetype from);

} // namespace board
