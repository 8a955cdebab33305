// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/LayoutScale.h"

#include <QWidget>
#include <cmath>

#include "ui/Look.h"

namespace ui {

namespace {

double scale_ = 1.0;

// What a control keeps of the layout, to be shown again at another scale.
constexpr const char* layoutRectProperty = "zahlomat_layoutRect";
constexpr const char* layoutPixelsProperty = "zahlomat_layoutPixels";

int edge(int layout, double scale)
{
    return static_cast<int>(std::lround(layout * scale));
}

// Below 1.0 the largest whole pixel size under the exact one: letters laid
// out at a small size round their advances up as often as down, and a
// caption measured to fit at 1.0 fits then too.
int fontPixels(int layout, double scale)
{
    return scale >= 1.0 ? layout : std::max(1, static_cast<int>(std::ceil(layout * scale)) - 1);
}

void showPlaced(QWidget* control, const QRect& layout)
{
    control->setGeometry(scaled(layout, scale_));
}

void showFace(QWidget* control, QFont font, int layoutPixels)
{
    control->setFont(sizedFace(font, fontPixels(layoutPixels, scale_)));
}

} // namespace

double layoutScale()
{
    return scale_;
}

void setLayoutScale(double scale)
{
    scale_ = std::min(1.0, scale);
}

QRect scaled(const QRect& layout, double scale)
{
    if (scale == 1.0)
        return layout;
    const int left = edge(layout.x(), scale), top = edge(layout.y(), scale);
    return {left, top, edge(layout.x() + layout.width(), scale) - left,
            edge(layout.y() + layout.height(), scale) - top};
}

void place(QWidget* control, const QRect& layout)
{
    control->setProperty(layoutRectProperty, layout);
    if (control->isWindow())
        control->resize(scaled(layout, scale_).size());
    else
        showPlaced(control, layout);
}

QRect layoutGeometry(const QWidget* control)
{
    return control->property(layoutRectProperty).toRect();
}

int fontPixelsAtScale(int layoutPixels)
{
    return fontPixels(layoutPixels, scale_);
}

void setFace(QWidget* control, const QFont& font)
{
    const int pixels = font.pixelSize();
    control->setProperty(layoutPixelsProperty, pixels);
    showFace(control, font, pixels);
}

void rescaleLayout(QWidget& window, double scale)
{
    setLayoutScale(scale);
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        if (const QVariant pixels = control->property(layoutPixelsProperty); pixels.isValid())
            showFace(control, control->font(), pixels.toInt());
        if (const QVariant rect = control->property(layoutRectProperty); rect.isValid()) {
            if (control->isWindow())
                control->resize(scaled(rect.toRect(), scale_).size());
            else
                showPlaced(control, rect.toRect());
        }
    }
}

} // namespace ui
