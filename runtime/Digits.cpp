// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Digits.h"

namespace runtime {
namespace {

// Translates digits by their distance from a script's zero, which works because the ten digits of
// each script sit consecutively in Unicode; both directions share these two zeros.
constexpr char16_t arabicIndicZero = u'\u0660';
constexpr char16_t persianZero = u'\u06F0';

} // namespace

QString westernDigits(QString text)
{
    // '٢' is U+0662, two past U+0660, and so becomes '2'.
    for (QChar& c : text)
        for (const char16_t zero : {arabicIndicZero, persianZero})
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(u'0' + (c.unicode() - zero));
    return text;
}

QString inDigits(QString text, Digits digits)
{
    if (digits == Digits::western)
        return text;
    const char16_t zero = digits == Digits::arabicIndic ? arabicIndicZero : persianZero;
    for (QChar& c : text)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            c = QChar(zero + (c.unicode() - u'0'));
    return text;
}

} // namespace runtime
