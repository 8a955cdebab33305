// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/PictureArea.h"

#include <QPainter>
#include <cmath>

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
    const qreal ratio = devicePixelRatioF();
    if (resampling_ == BetweenWholeScales::Smooth && ratio != std::floor(ratio))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at_, picture_);
}

} // namespace ui
