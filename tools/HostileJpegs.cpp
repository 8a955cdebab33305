// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "tools/HostileJpegs.h"

#include "tools/JpegWriter.h"

namespace tools {

QImage testPattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    return image;
}

QByteArray truncatedJpeg(const QByteArray& jpeg)
{
    return jpeg.left(jpeg.size() / 2);
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = char((i * 2654435761u) >> 13);
    return bytes;
}

QByteArray jpegWithThousandsOfScans(int scans)
{
    QByteArray jpeg = encodeJpeg(testPattern(16, 16), {true});
    jpeg.chop(2); // the end-of-image marker
    const QByteArray lastScan = jpeg.mid(jpeg.lastIndexOf("\xFF\xDA"));
    for (int i = 0; i < scans; ++i)
        jpeg += lastScan;
    return jpeg + "\xFF\xD9";
}

QByteArray jpegWithHugeFrame()
{
    QByteArray jpeg = encodeJpeg(testPattern(16, 16), {true});
    const qsizetype sof = jpeg.indexOf("\xFF\xC2");
    // Height and width in the frame header: 0xFDE8 = 65000.
    jpeg[sof + 5] = char(0xFD);
    jpeg[sof + 6] = char(0xE8);
    jpeg[sof + 7] = char(0xFD);
    jpeg[sof + 8] = char(0xE8);
    return jpeg;
}

} // namespace tools
