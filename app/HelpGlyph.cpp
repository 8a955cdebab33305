// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/HelpGlyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "runtime/Background.h"
#include "ui/Look.h"

namespace app {

namespace {

QImage drawHelpGlyph()
{
    // A QImage, unlike a QPixmap, may be painted outside the GUI thread.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // 14 is the baseline, not the top: two pixel rows stay below it, room for the 0.75 px the pen
    // reaches outside the path.
    path.addText(3, 14, ui::makeFont(ui::Face::Arial, 16, ui::Style::Bold), QStringLiteral("?"));
    painter.setPen(QPen(ui::colors::clNavy, 1.5));
    painter.setBrush(QColor(0, 160, 255));
    painter.drawPath(path);
    painter.end();
    return image;
}

} // namespace

// Drawn on the calling thread instead when no thread can be started.
HelpGlyph::HelpGlyph()
    : image_(std::async(runtime::aheadPolicy(), drawHelpGlyph))
{
}

// Call once, on the GUI thread: get() moves the image out and leaves the future invalid.
QIcon HelpGlyph::icon()
{
    return QIcon(QPixmap::fromImage(image_.get()));
}

} // namespace app
