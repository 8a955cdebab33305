// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A drawing area that paints nothing of its own but the one bitmap drawn on
// it, pixel for pixel at every scale.
#include "ui/PictureArea.h"

namespace ui {

class PaintBox : public PictureArea {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent)
        : PictureArea(parent, BetweenWholeScales::KeepPixels)
    {
    }
    void draw(const QImage& bitmap, QPoint at) { showPicture(bitmap, at); }
    void clear()
    {
        if (!drawn().isNull())
            showPicture(QImage(), QPoint());
    }
    const QImage& drawn() const { return shownPicture(); }
};

} // namespace ui
