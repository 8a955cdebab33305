#pragma once
// Pictures the program draws itself: its icon and the help glyph of "Hilfe".
#include <QIcon>
#include <QImage>

QImage programIconImage(); // 32 x 32 in the 16 colours of the standard palette
QIcon programIcon();
QIcon helpGlyph();
