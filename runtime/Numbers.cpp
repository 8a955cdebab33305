// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Numbers.h"

#include <cmath>

namespace runtime {

// Rounds doubles and converts between integers and text. parseInteger skips the blanks and the
// sign, then hands the position of the first digit to parseHex or parseDecimal, which give an
// unsigned value or nothing. StrToIntDef turns nothing into its fallback.
std::int64_t Round(double value)
{
    // nearbyint follows the default rounding mode, which rounds ties to even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

namespace {

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHex(const QString& text, qsizetype pos)
{
    // A prefix without digits, such as "$", is no number.
    if (pos >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hexValue(text[pos]);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the 64-bit value cannot wrap however long the text is, and
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The magnitude of a decimal number, up to 2^31 (the magnitude of the most negative value).
std::optional<std::uint32_t> parseDecimal(const QString& text, qsizetype pos)
{
    // Empty text, blanks alone and a lone sign end here.
    if (pos >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char16_t u = text[pos].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        value = value * 10 + (u - '0');
        if (value > 0x80000000ull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseInteger(const QString& text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    const QStringView rest = QStringView(text).mid(pos);
    qsizetype prefix = 0;
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X"))
        prefix = 2;
    else if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X'))
        prefix = 1;

    if (prefix > 0) {
        const auto bits = parseHex(text, pos + prefix);
        if (!bits)
            return std::nullopt;
        // Two's complement throughout, so "-$80000000" is the most negative value.
        const std::uint32_t value = negative ? 0u - *bits : *bits;
        // "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1.
        return static_cast<std::int32_t>(value);
    }
    const auto magnitude = parseDecimal(text, pos);
    // The bound depends on the sign: "2147483648" is refused, "-2147483648" is accepted.
    if (!magnitude || (!negative && *magnitude > 0x7FFFFFFFu))
        return std::nullopt;
    // Negated as unsigned, since a signed 32-bit integer cannot hold the magnitude 2^31.
    return static_cast<std::int32_t>(negative ? 0u - *magnitude : *magnitude);
}

std::int32_t StrToIntDef(const QString& text, std::int32_t fallback)
{
    return parseInteger(text).value_or(fallback);
}

} // namespace runtime
