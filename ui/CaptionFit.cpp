// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/CaptionFit.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace ui {

namespace {

bool oneLineHolds(const QString& caption, const QFont& font, const QRect& room)
{
    return QFontMetrics(font).horizontalAdvance(caption) <= room.width();
}

// The caption's first line as it wraps at the room's width, and the rest.
std::pair<QString, QString> firstLine(const QString& caption, const QFont& font, int width)
{
    // Wraps at word boundaries and breaks inside a word only where that word alone is wider than
    // the room.
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    // The rest starts where the first line ends; trimming drops the space at the break from both
    // parts.
    const int end = line.textStart() + line.textLength();
    layout.endLayout();
    return {caption.left(end).trimmed(), caption.mid(end).trimmed()};
}

} // namespace

// The font must be sized in pixels: with 14 and a smallest size of 11 it tries 14, 13, 12 and 11.
// A font sized in points reports -1, so the loop is skipped and the caption is split at the font
// as given.
FittedCaption fitCaption(const QString& caption, const QFont& font, const QRect& room, int smallestPixelSize)
{
    QFont smaller = font;
    for (int pixels = font.pixelSize(); pixels >= smallestPixelSize; --pixels) {
        smaller.setPixelSize(pixels);
        if (oneLineHolds(caption, smaller, room))
            return {smaller, {caption}};
    }
    const auto [first, rest] = firstLine(caption, smaller, room.width());
    const QString second = QFontMetrics(smaller).elidedText(rest, Qt::ElideRight, room.width());
    return {smaller, {first, second}};
}

} // namespace ui
