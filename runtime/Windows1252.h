// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Texts from outside (titles, file names) are single bytes in the Windows-1252
// code page; this is the mapping between those bytes and Qt's strings.
#include <QByteArray>
#include <QString>

namespace runtime {

QString fromWindows1252(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toWindows1252(const QString& text);

} // namespace runtime
