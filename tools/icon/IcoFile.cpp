// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "tools/icon/IcoFile.h"

#include <QBuffer>
#include <QtEndian>
#include <array>

namespace tools {

namespace {

// The 16 colours of the standard Windows palette, in its order.
constexpr std::array<QRgb, 16> standardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Writes the low byte first, as icon files need it whatever the host's byte order: 0x1234 becomes
// 34 12.
void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xff)).append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

// Bitmap rows are padded to a multiple of four bytes. 48 pixels at 1 bit need 6 bytes and take (48
// + 31) / 32 * 4 = 8.
int rowBytes(int pixels, int bitsPerPixel)
{
    return (pixels * bitsPerPixel + 31) / 32 * 4;
}

// A device-independent bitmap as icons keep it: the header with twice the
// height (colour image and mask), the rows bottom-up, then the AND mask.
QByteArray dib(const QImage& image, bool sixteenColours)
{
    // The width serves as the height too, so the image has to be square.
    const int size = image.width();
    const int bits = sixteenColours ? 4 : 32;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);
    // Colour rows and mask rows together: a 32-pixel image in 16 colours takes (16 + 4) * 32 = 640
    // bytes.
    put32(out, quint32((rowBytes(size, bits) + rowBytes(size, 1)) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, sixteenColours ? 16 : 0);
    put32(out, 0);
    // Written low byte first, 0x00RRGGBB becomes blue, green, red and zero, the order of a
    // bitmap's colour table.
    if (sixteenColours)
        for (const QRgb colour : standardPalette)
            put32(out, colour);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = size - 1; y >= 0; --y) {
        // Starting from zeros keeps the padding defined and lets the 4-bit pixels be combined with
        // OR.
        QByteArray row(rowBytes(size, bits), '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (sixteenColours) {
                // Alpha is masked off before the comparison. A colour that is not in the palette
                // falls back to index 0, black.
                const auto found = std::find(standardPalette.begin(), standardPalette.end(), pixel & 0xffffff);
                const int index = found == standardPalette.end() ? 0 : int(found - standardPalette.begin());
                // Two pixels share a byte, the left one in the high half: indexes 9 and 15 give
                // 0x9F.
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            } else {
                qToLittleEndian<quint32>(pixel, row.data() + x * 4);
            }
        }
        out += row;
    }
    // The AND mask: every pixel opaque.
    out += QByteArray(rowBytes(size, 1) * size, '\0');
    return out;
}

QByteArray png(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

} // namespace

// Works in two passes, because the directory in front of the images states each one's size and
// offset. All images are therefore encoded first, and their bytes are appended in the same order
// as the entries.
QByteArray icoFile(const std::vector<IcoImage>& images)
{
    std::vector<QByteArray> data;
    for (const IcoImage& entry : images)
        data.push_back(entry.image.width() >= 256 && !entry.sixteenColours ? png(entry.image)
                                                                           : dib(entry.image, entry.sixteenColours));
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, quint16(images.size()));
    // The first image follows the 6-byte header and 16 bytes for each entry, so eight images start
    // at 134.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].image.width();
        // Width and height have one byte each, which cannot hold 256; the format uses 0 for that
        // size.
        out.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size));
        out.append(char(images[i].sixteenColours ? 16 : 0)).append('\0');
        put16(out, 1);
        put16(out, images[i].sixteenColours ? 4 : 32);
        put32(out, quint32(data[i].size()));
        put32(out, offset);
        offset += quint32(data[i].size());
    }
    for (const QByteArray& d : data)
        out += d;
    return out;
}

} // namespace tools
