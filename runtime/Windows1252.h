// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A title file without a byte-order mark that is not UTF-8 holds single
// bytes in the Windows-1252 code page (file names never do: they are the
// bytes the system gives, runtime/Files.h); this is the mapping between
// those bytes and Qt's strings.
#include <QByteArray>
#include <QString>

namespace runtime {

QString fromWindows1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toWindows1252(const QString& text);

} // namespace runtime
