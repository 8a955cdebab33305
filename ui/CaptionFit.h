// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A caption fitted into a rectangle without losing its words: in the font
// as given where one line holds it; else one pixel smaller at a time down
// to a smallest size; else two lines at that size, the second one ending
// in "…" only where the text needs more than two.
//
//   const ui::FittedCaption fitted = ui::fitCaption(title, font, {0, 0, 151, 31}, 11);
//   painter.setFont(fitted.font);   // then each of fitted.lines, centred
#include <QFont>
#include <QRect>
#include <QStringList>

namespace ui {

struct FittedCaption {
    QFont font;
    QStringList lines; // one or two
};

FittedCaption fitCaption(const QString& caption, const QFont& font, const QRect& room, int smallestPixelSize);

} // namespace ui
