// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/TitleText.h"

#include <QStringDecoder>
#include <algorithm>

#include "runtime/Windows1252.h"

namespace board {

namespace {

enum class Encoding { Utf16LE, Utf16BE, Utf8, Unmarked };

struct Layout {
    Encoding encoding;
    qsizetype markLength;
};

constexpr char16_t lineFeed = 10, carriageReturn = 13, endOfFile = 26, replacement = 0xFFFD;

Layout layoutOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return {Encoding::Utf16LE, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {Encoding::Utf16BE, 2};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {Encoding::Utf8, 3};
    return {Encoding::Unmarked, 0};
}

bool isUtf16(Encoding encoding)
{
    return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE;
}

// In UTF-16 the line ends at a 16-bit character, not at a lone byte 10 or
// 26 that is half of another character.
char16_t unitAt(QByteArrayView bytes, qsizetype i, Encoding encoding)
{
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return encoding == Encoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
}

// The position of the first line end at or after `from`, or -1.
qsizetype lineEndFrom(QByteArrayView bytes, const Layout& layout, qsizetype from)
{
    from = std::max(from, layout.markLength);
    if (isUtf16(layout.encoding)) {
        for (qsizetype i = from & ~qsizetype(1); i + 1 < bytes.size(); i += 2) {
            const char16_t unit = unitAt(bytes, i, layout.encoding);
            if (unit == lineFeed || unit == endOfFile)
                return i;
        }
        return -1;
    }
    for (qsizetype i = from; i < bytes.size(); ++i)
        if (bytes[i] == lineFeed || bytes[i] == endOfFile)
            return i;
    return -1;
}

// A lone surrogate, or a byte left over at the end, becomes U+FFFD.
QString fromUtf16(QByteArrayView line, Encoding encoding)
{
    QString text;
    for (qsizetype i = 0; i + 1 < line.size(); i += 2) {
        const char16_t unit = unitAt(line, i, encoding);
        if (unit != carriageReturn)
            text.append(QChar(unit));
    }
    if (line.size() % 2 != 0)
        text.append(QChar(replacement));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar(replacement);
    }
    return text;
}

} // namespace

QString titleText(QByteArrayView fileStart)
{
    const Layout layout = layoutOf(fileStart);
    const qsizetype end = lineEndFrom(fileStart, layout, 0);
    QByteArrayView line = fileStart.sliced(layout.markLength);
    if (end >= 0)
        line = fileStart.sliced(layout.markLength, end - layout.markLength);
    if (isUtf16(layout.encoding))
        return fromUtf16(line, layout.encoding);

    QByteArray bytes;
    bytes.reserve(line.size());
    for (const char byte : line)
        if (byte != carriageReturn)
            bytes.append(byte);
    // Only the mark is dropped: a second one belongs to the title.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    // ASCII reads alike in both.
    if (layout.encoding == Encoding::Utf8 || !utf8.hasError())
        return text;
    return runtime::fromWindows1252(bytes);
}

bool holdsFirstLineEnd(QByteArrayView fileStart, qsizetype from)
{
    // The mark decides the line end's width: wait for all of it, then look
    // at every byte that was not looked at yet.
    constexpr qsizetype longestMark = 3;
    if (fileStart.size() < longestMark)
        return false;
    return lineEndFrom(fileStart, layoutOf(fileStart), from < longestMark ? 0 : from) >= 0;
}

} // namespace board
