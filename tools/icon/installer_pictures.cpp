// SPDX-License-Identifier: LicenseRef-Zahlomat
// Draws the Windows installer's own pictures from the program icon and the
// game's colours, as BMP in the sizes of NSIS's modern interface: the side
// picture of the welcome and finish pages (164 x 314: the icon over a board
// of blue tiles, one uncovered in orange, one covered again in maroon) and
// the header picture (150 x 57: the icon on the header's white).
//   installer_pictures SIDE.bmp HEADER.bmp
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "app/ProgramIcon.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace {

QImage sidePicture()
{
    QImage image(164, 314, QImage::Format_RGB32);
    image.fill(clNavy);
    QPainter painter(&image);
    painter.drawImage(18, 18, app::programIconImage(128));
    constexpr int columns = 3, rows = 4, width = 44, height = 28, gap = 6, left = 13, top = 166;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int nr = row * columns + column;
            const QColor colour = nr == 4 ? orange : nr == 9 ? clMaroon : clBlue;
            painter.fillRect(left + column * (width + gap), top + row * (height + gap), width, height, colour);
        }
    }
    painter.fillRect(0, 304, 164, 10, orange);
    return image;
}

QImage headerPicture()
{
    QImage image(150, 57, QImage::Format_RGB32);
    image.fill(clWhite);
    QPainter painter(&image);
    painter.drawImage(150 - 48 - 6, 4, app::programIconImage(48));
    painter.fillRect(0, 54, 150, 3, orange);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: installer_pictures SIDE.bmp HEADER.bmp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return sidePicture().save(QFile::decodeName(argv[1]), "BMP")
            && headerPicture().save(QFile::decodeName(argv[2]), "BMP")
        ? 0
        : 1;
}
