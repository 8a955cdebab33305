// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Pictures.h"

#include <QBuffer>
#include <QImageReader>

#include "runtime/Files.h"

namespace runtime {

namespace {

// Turns picture files into a LoadedPicture. loadBitmap reads the whole file into memory up to a
// size limit and passes it to decodeBitmap, which checks the header before Qt decodes the pixels.
// loadPicture chooses by extension and hands the open file itself to decodeJpeg.
constexpr int maxBitmapSide = 4096;
constexpr qint64 maxBitmapFile = 64LL * 1024 * 1024;

QByteArray extensionOf(const QByteArray& fileName)
{
    // "a.b.JPG" gives "jpg"; a name without a dot gives an empty extension, which loadPicture
    // refuses.
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? QByteArray() : fileName.mid(dot + 1).toLower();
}

// Built byte by byte, so the host's byte order and alignment do not matter. The caller makes sure
// that four bytes exist at this position.
std::uint32_t le32(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

LoadedPicture failed(const QString& why)
{
    return {LoadStatus::Failed, QImage(), why};
}

// Qt's BMP reader accepts pixel data that ends early and leaves the missing
// rows uninitialised; the header is checked against the file size first.
QString bitmapHeaderProblem(const QByteArray& data)
{
    // 26 bytes reach the end of the last field read from the 12-byte header, the two bytes at 24.
    if (data.size() < 26 || !data.startsWith("BM"))
        return QStringLiteral("not a BMP file");
    const std::uint32_t offset = le32(data, 10);
    const std::uint32_t headerSize = le32(data, 14);
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = le16(data, 18);
        height = le16(data, 20);
        bitsPerPixel = le16(data, 24);
    } else if (headerSize >= 40 && data.size() >= 14 + 40) {
        width = static_cast<std::int32_t>(le32(data, 18));
        height = static_cast<std::int32_t>(le32(data, 22));
        bitsPerPixel = le16(data, 28);
        compression = le32(data, 30);
    } else {
        return QStringLiteral("unknown BMP header");
    }
    // A negative height only reverses the row order, so its magnitude counts. In 64 bits even the
    // most negative 32-bit value can be negated.
    height = height < 0 ? -height : height;
    if (width <= 0 || height <= 0 || width > maxBitmapSide || height > maxBitmapSide)
        return QStringLiteral("BMP of %1 x %2 pixels").arg(width).arg(height);
    if (compression != 0 && compression != 3)
        return QStringLiteral("compressed BMP");
    // Rows are padded to whole 4-byte units: 10 pixels of 24 bits take 30 bytes, and (240 + 31) /
    // 32 * 4 gives 32.
    const qint64 stride = (width * bitsPerPixel + 31) / 32 * 4;
    // With zero bits per pixel the stride would be 0 and pixel data of any length would pass.
    if (bitsPerPixel <= 0 || qint64(offset) + stride * height > data.size())
        return QStringLiteral("BMP pixel data ends early");
    return {};
}

QByteArray readAll(RegularFile& file, qint64 limit, bool* tooLarge)
{
    QByteArray data;
    // A size known beforehand spares the reading; the loop checks again, because the identity may
    // be absent or the file may grow.
    if (const auto identity = file.identity(); identity && identity->size > limit) {
        *tooLarge = true;
        return data;
    }
    char buffer[65536];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        // A negative count ends the data just as zero does; a BMP cut short by it fails the size
        // check in bitmapHeaderProblem.
        if (got <= 0)
            break;
        data.append(buffer, got);
        if (data.size() > limit) {
            *tooLarge = true;
            break;
        }
    }
    return data;
}

} // namespace

LoadedPicture decodeBitmap(const QByteArray& data)
{
    if (const QString problem = bitmapHeaderProblem(data); !problem.isEmpty())
        return failed(problem);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // In megabytes: 4096 x 4096 pixels of 4 bytes take exactly 64.
    reader.setAllocationLimit(64);
    QImage image = reader.read();
    if (image.isNull())
        return failed(reader.errorString());
    return {LoadStatus::Loaded, image, QString()};
}

LoadedPicture loadBitmap(const QByteArray& fileName)
{
    RegularFile file(fileName);
    if (!file.isOpen())
        return {LoadStatus::CannotOpen, QImage(), QStringLiteral("cannot be opened")};
    bool tooLarge = false;
    const QByteArray data = readAll(file, maxBitmapFile, &tooLarge);
    file.close();
    if (tooLarge)
        return failed(QStringLiteral("file too large"));
    return decodeBitmap(data);
}

LoadedPicture loadPicture(const QByteArray& fileName, QSize visible, std::optional<FileIdentity>* read)
{
    RegularFile file(fileName);
    if (!file.isOpen())
        return {LoadStatus::CannotOpen, QImage(), QStringLiteral("cannot be opened")};
    // Set before the extension is looked at, so the caller also gets it for a refused format, but
    // not for a file that cannot be opened.
    if (read)
        *read = file.identity();
    if (const QByteArray extension = extensionOf(fileName); extension == "jpg" || extension == "jpeg")
        return decodeJpeg(file, visible);
    return failed(QStringLiteral("unknown picture format"));
}

} // namespace runtime
