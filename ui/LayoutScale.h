// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The layout's own scale where it is smaller than the screen's pixels. Qt
// scales a window by its screen's factor only from 1.0 up (its painter never
// draws smaller than a device pixel), so below 1.0 Qt stays at 1.0 and the
// layout scales itself: each control's geometry and font are given in the
// layout's coordinates and shown at the scale, and pictures are drawn at it.
// At 1.0 and above the scale is 1 and Qt scales the whole window.
//
//   ui::place(control, {16, 24, 209, 24});   // at 0.8125: 13, 20, 170 x 19
//   ui::setFace(control, font);              // the font's pixels at the scale too
//   ui::rescaleLayout(window, 0.875);        // every control placed anew
#include <QFont>
#include <QRect>

class QWidget;

namespace ui {

// The scale of the layout in the window; 1 unless the screen is too small for it.
double layoutScale();
// Sets the scale before the window is built.
void setLayoutScale(double scale);

// A layout rectangle at the scale: each edge rounded, so that controls that
// meet in the layout meet on the screen.
QRect scaled(const QRect& layout, double scale);

// Places the control at a rectangle of its parent's layout coordinates; the
// window itself takes its layout size so.
void place(QWidget* control, const QRect& layout);
// The rectangle the control was placed at, in the layout's coordinates.
QRect layoutGeometry(const QWidget* control);

// Sets the font, whose pixel size is the layout's; below 1.0 the letters are
// a step smaller than the geometry (16 px at 0.875: 13, not 14), so that a
// caption that fits in the layout fits at the scale too.
void setFace(QWidget* control, const QFont& font);

// A font's pixel size of the layout as the scale shows it.
int fontPixelsAtScale(int layoutPixels);

// Every placed control of the window anew at that scale.
void rescaleLayout(QWidget& window, double scale);

} // namespace ui
