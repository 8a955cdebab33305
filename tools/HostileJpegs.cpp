// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "tools/HostileJpegs.h"

#include "tools/JpegWriter.h"

namespace tools {

// Makes damaged or extreme JPEG data in memory. Most functions start from a valid picture,
// encodeJpeg applied to testPattern, and then cut, repeat, insert or overwrite bytes at places
// found by a marker search or known from the format. Nothing depends on a clock or a random
// source, so equal arguments give equal bytes.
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
    // The unsigned product wraps instead of overflowing, and the shift drops the low bits, which
    // vary least. Index 0 gives byte 0, index 1 gives 324027, cut to 0xBB.
    for (int i = 0; i < count; ++i)
        bytes[i] = char((i * 2654435761u) >> 13);
    return bytes;
}

QByteArray jpegWithThousandsOfScans(int scans)
{
    QByteArray jpeg = encodeJpeg(testPattern(16, 16), {true});
    jpeg.chop(2); // the end-of-image marker
    // With the end marker gone, this holds the last scan from its FF DA header to its final data
    // byte, so each copy is a complete scan.
    const QByteArray lastScan = jpeg.mid(jpeg.lastIndexOf("\xFF\xDA"));
    for (int i = 0; i < scans; ++i)
        jpeg += lastScan;
    return jpeg + "\xFF\xD9";
}

QByteArray jpegWithHugeFrame()
{
    QByteArray jpeg = encodeJpeg(testPattern(16, 16), {true});
    // Only a progressive file has the frame marker FF C2. Two length bytes and one precision byte
    // follow it, which puts the height at offset 5.
    const qsizetype sof = jpeg.indexOf("\xFF\xC2");
    // Height and width in the frame header: 0xFDE8 = 65000.
    jpeg[sof + 5] = char(0xFD);
    jpeg[sof + 6] = char(0xE8);
    jpeg[sof + 7] = char(0xFD);
    jpeg[sof + 8] = char(0xE8);
    return jpeg;
}

QByteArray jpegWithBrokenExif(BrokenExif kind)
{
    QByteArray payload;
    switch (kind) {
    case BrokenExif::Truncated:
        // Six bytes of "Exif" prefix and six of the eight TIFF header bytes remain, so the offset
        // of IFD0 ends halfway.
        payload = exifWithOrientation(6).left(12);  // the TIFF header cut off
        break;
    case BrokenExif::Looping:
        // IFD0 points to an EXIF IFD at its own offset, and to itself as the next IFD.
        payload = QByteArray("Exif\0\0II*\0\x08\0\0\0\x02\0", 16);
        payload += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12);
        payload += QByteArray("\x69\x87\x04\0\x01\0\0\0\x08\0\0\0", 12);
        payload += QByteArray("\x08\0\0\0", 4);
        break;
    case BrokenExif::Oversized:
        payload = QByteArray("Exif\0\0", 6) + randomBytes(65000);
        break;
    }
    const QByteArray jpeg = encodeJpeg(testPattern(64, 48));
    // The marker's length counts its own two bytes but not FF E1. Oversized gives 65006 + 2 =
    // 65008, or FD F0, still within 16 bits.
    const int length = int(payload.size()) + 2;
    QByteArray marker("\xFF\xE1", 2);
    marker += char(length >> 8);
    marker += char(length & 0xFF);
    return jpeg.left(2) + marker + payload + jpeg.mid(2);
}

} // namespace tools
