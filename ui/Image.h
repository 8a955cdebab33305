// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Shows a picture at its own size with its top-left corner at the control's,
// cut off at the edges; where it does not reach, the parent shows through.
// Doubled or shown as it is, a photo keeps its pixels; at any other scale it
// is resampled smoothly rather than with uneven pixel rows.
#include "ui/PictureArea.h"

namespace ui {

class Image : public PictureArea {
    Q_OBJECT
public:
    explicit Image(QWidget* parent)
        : PictureArea(parent, BetweenWholeScales::Smooth)
    {
    }
    const QImage& picture() const { return shownPicture(); }
    void setPicture(const QImage& picture) { showPicture(picture, QPoint(0, 0)); }
};

} // namespace ui
