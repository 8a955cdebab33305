// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/PictureArea.h"

#include <QPainter>
#include <cmath>

#include "ui/LayoutScale.h"

namespace ui {

PictureArea::PictureArea(QWidget* parent, BetweenWholeScales resampling)
    : QWidget(parent)
    , resampling_(resampling)
{
}

void PictureArea::showPicture(const QImage& picture, QPoint at)
{
    picture_ = picture;
    at_ = at;
    update();
}

void PictureArea::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The layout's own scale below 1.0, Qt's above it.
    const double scale = layoutScale();
    const qreal ratio = devicePixelRatioF() * scale;
    // At a whole ratio such as 2.0 each picture pixel fills an even block, which smoothing would
    // only blur; at 1.5 the blocks would come out uneven.
    if (resampling_ == BetweenWholeScales::Smooth && ratio != std::floor(ratio))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scales the position along with the picture: at 0.75 a point of (8, 4) lands at (6, 3).
    painter.scale(scale, scale);
    painter.drawImage(at_, picture_);
}

} // namespace ui
