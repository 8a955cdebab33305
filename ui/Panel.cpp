// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/Accessibility.h"
#include "ui/CaptionFit.h"
#include "ui/LayoutScale.h"

namespace ui {

Panel::Panel(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    speakCaptions();
}

void Panel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    announceNameChange(this);
}

namespace {

// The raised bevel in whole device pixels: light along the top and the left,
// dark along the bottom and the right, each as wide as the scale makes a
// layout pixel and at least one device pixel, inside the very pixels that
// the panel's background covers. Qt's own bevel starts at the panel's
// origin scaled, which between whole factors lies inside a device pixel, and
// neighbouring panels then cover a line of each other or leave their
// background between them.
void drawBevel(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();
    const QRectF device = toDevice.mapRect(QRectF(rect));
    // The pixels the background covers, as the raster engine rounds a rectangle.
    const int x = qRound(device.left()), y = qRound(device.top());
    const int w = qRound(device.right()) - x, h = qRound(device.bottom()) - y;
    const int line = std::max(1, qRound(toDevice.m11()));
    const auto fill = [&](int left, int top, int right, int bottom, const QColor& colour) {
        if (right >= left && bottom >= top)
            painter.fillRect(toLogical.mapRect(QRectF(left, top, right - left + 1, bottom - top + 1)), colour);
    };
    const QColor light = palette.light().color(), dark = palette.dark().color();
    for (int i = 0; i < line; ++i) {
        fill(x, y + i, x + w - 2 - i, y + i, light); // top
        fill(x + i, y, x + i, y + h - 2 - i, light); // left
    }
    for (int i = 0; i < line; ++i) {
        fill(x + i, y + h - 1 - i, x + w - 1, y + h - 1 - i, dark);        // bottom
        fill(x + w - 1 - i, y + i, x + w - 1 - i, y + h - 1 - line, dark); // right
    }
}

} // namespace

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBevel(painter, rect(), palette());
    if (caption_.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect room = contentsRect();
    if (smallestLayoutPixels_ > 0 && QFontMetrics(font()).horizontalAdvance(caption_) > room.width()) {
        const FittedCaption fitted = fitCaption(caption_, font(), room, fontPixelsAtScale(smallestLayoutPixels_));
        painter.setFont(fitted.font);
        painter.drawText(room, Qt::AlignCenter, fitted.lines.join(u'\n'));
        return;
    }
    // One line, centred: a caption wider than the panel is cut off at both ends.
    painter.drawText(room, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace ui
