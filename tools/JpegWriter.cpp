// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "tools/JpegWriter.h"

#include <QFile>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "runtime/Files.h"

namespace tools {

// Encodes a QImage with libjpeg into memory, and can put the result into a file. encodeJpeg
// describes the input, derives the settings, adds an optional EXIF marker and then feeds converted
// rows one at a time. libjpeg's calls depend on this order, since later settings build on the
// defaults and a marker has to come before the first row.
QByteArray encodeJpeg(const QImage& image, const JpegOptions& options)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The standard handler prints a message and exits the process on a fatal error, such as an
    // image of zero width, so callers get no error result.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates and enlarges the memory itself. The final
    // address and size are valid only after jpeg_finish_compress, and the caller has to free the
    // buffer.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    const int components = options.colours == JpegColours::Grey ? 1 : options.colours == JpegColours::AdobeCmyk ? 4 : 3;
    cinfo.input_components = components;
    // This has to be set before jpeg_set_defaults, which picks the file's colour space from it.
    cinfo.in_color_space = options.colours == JpegColours::Grey ? JCS_GRAYSCALE
        : options.colours == JpegColours::AdobeCmyk             ? JCS_CMYK
                                                                : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    // The defaults sample brightness twice as densely as colour in both directions; equal factors
    // of 1 keep colour at full resolution.
    if (options.fullChroma)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    if (options.progressive)
        jpeg_simple_progression(&cinfo);
    // With CMYK input libjpeg writes an Adobe marker and stores the inks inverted.
    jpeg_start_compress(&cinfo, TRUE);
    // The marker can go in only between jpeg_start_compress and the first scanline.
    if (options.orientation > 0) {
        const QByteArray exif = exifWithOrientation(options.orientation);
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          unsigned(exif.size()));
    }
    std::vector<JSAMPLE> row(std::size_t(image.width()) * std::size_t(components));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the source
    // row.
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* source = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            JSAMPLE* out = row.data() + std::size_t(x) * std::size_t(components);
            if (components == 1) {
                out[0] = JSAMPLE(qGray(source[x]));
                continue;
            }
            // For CMYK: the inverted inks as Adobe writes them, 255 meaning no ink, and K = 255.
            out[0] = JSAMPLE(qRed(source[x]));
            out[1] = JSAMPLE(qGreen(source[x]));
            out[2] = JSAMPLE(qBlue(source[x]));
            if (components == 4)
                out[3] = 255;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The copy has to come before free, because libjpeg's buffer is not owned by the QByteArray.
    QByteArray data(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return data;
}

// The result is 32 bytes long. The offset 8 in the header counts from "II", not from "Exif".
QByteArray exifWithOrientation(int orientation)
{
    // "Exif", two zero bytes, a little-endian TIFF header, and IFD0 with the
    // one entry 0x0112 (orientation), a SHORT, then no next IFD.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0", 14);
    exif += QByteArray("\x01\0", 2);
    exif += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);
    // A SHORT fills the front of the four-byte value field, so orientation 6 becomes 06 00 00 00.
    exif += char(orientation);
    exif += QByteArray("\0\0\0", 3);
    exif += QByteArray("\0\0\0\0", 4);
    return exif;
}

// Opening empties an existing file before encoding starts. A failed open or a short write gives
// false.
bool writeJpeg(const QImage& image, const QByteArray& file, const JpegOptions& options)
{
    QFile f(runtime::fileNameText(file));  // the bytes the game's file services take
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = encodeJpeg(image, options);
    return f.write(data) == data.size();
}

} // namespace tools
