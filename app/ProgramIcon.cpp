#include "app/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/Look.h"

using namespace ui::colors;

QImage programIconImage()
{
    // A navy tile in a yellow frame, a red plus over a green equals sign.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(clNavy);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 2, clYellow);
    painter.fillRect(0, 30, 32, 2, clYellow);
    painter.fillRect(0, 0, 2, 32, clYellow);
    painter.fillRect(30, 0, 2, 32, clYellow);
    painter.fillRect(7, 11, 18, 4, clRed);
    painter.fillRect(14, 4, 4, 18, clRed);
    painter.fillRect(7, 22, 18, 3, clLime);
    painter.fillRect(7, 27, 18, 2, clLime);
    painter.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QIcon programIcon()
{
    return QIcon(QPixmap::fromImage(programIconImage()));
}

QIcon helpGlyph()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = ui::makeFont(ui::Face::Arial, 16, ui::Style::Bold);
    QPainterPath path;
    path.addText(3, 14, font, QStringLiteral("?"));
    painter.setPen(QPen(clNavy, 1.5));
    painter.setBrush(QColor(0, 160, 255));
    painter.drawPath(path);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}
