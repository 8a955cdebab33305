// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Windows1252.h"

#include <array>

namespace runtime {

namespace {

// The characters of the bytes 0x80 to 0x9F (€, quotes, Š ...); the five
// unassigned bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> bytes80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return bytes80To9F[byte - 0x80];
    return byte;
}

} // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = static_cast<char>(u);
        } else {
            for (unsigned i = 0; i < bytes80To9F.size(); ++i) {
                if (bytes80To9F[i] == u)
                    byte = static_cast<char>(0x80 + i);
            }
        }
        bytes.append(byte);
    }
    return bytes;
}

} // namespace runtime
