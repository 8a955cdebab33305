// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>

#include "ui/Look.h"

using namespace ui::colors;

namespace {

struct Shape {
    QRect rect; // on the 32 x 32 grid
    QColor colour;
};

// A navy tile in a yellow frame, a red plus over a green equals sign.
const std::array<Shape, 9> iconShapes = {{
    {{0, 0, 32, 32}, clNavy},
    {{0, 0, 32, 2}, clYellow},
    {{0, 30, 32, 2}, clYellow},
    {{0, 0, 2, 32}, clYellow},
    {{30, 0, 2, 32}, clYellow},
    {{7, 11, 18, 4}, clRed},
    {{14, 4, 4, 18}, clRed},
    {{7, 22, 18, 3}, clLime},
    {{7, 27, 18, 2}, clLime},
}};

} // namespace

namespace app {

QImage programIconImage(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(pixels / 32.0, pixels / 32.0);
    for (const Shape& shape : iconShapes)
        painter.fillRect(shape.rect, shape.colour);
    painter.end();
    return image;
}

QByteArray programIconSvg()
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!-- Zahlomat's icon: a navy tile in a yellow frame, a red plus over a green equals sign. -->\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const Shape& shape : iconShapes)
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(shape.rect.x())
                   .arg(shape.rect.y())
                   .arg(shape.rect.width())
                   .arg(shape.rect.height())
                   .arg(shape.colour.name())
                   .toUtf8();
    return svg + "</svg>\n";
}

namespace {

// The window's icon, drawn at the size the desktop asks for when it asks:
// no image waits in memory, and no icon theme is searched (the one a theme
// holds is the same picture, drawn from the same shapes at build time).
class DrawnIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, programIconImage(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(programIconImage(std::min(size.width(), size.height())));
    }
    // The sizes panels, task bars and title bars show.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int pixels : programIconSizes) {
            if (pixels <= 64)
                sizes.append({pixels, pixels});
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnIconEngine; }
    QString key() const override { return QStringLiteral("zahlomat"); }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DrawnIconEngine);
}

} // namespace app
