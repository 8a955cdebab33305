// SPDX-License-Identifier: LicenseRef-Zahlomat
// JPEG photos through the libjpeg API of libjpeg-turbo, stood upright as
// their EXIF orientation says. Only the part that shows is decoded: the
// scanlines are cropped, the rows above it skipped, and the decode stops
// after its last row. Hostile files are bounded: errors end in a longjmp,
// not exit(); memory is capped at what the process may still use; a
// progressive file stops after 100 scans.
#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "runtime/Exif.h"
#include "runtime/MemoryRoom.h"
#include "runtime/Pictures.h"

namespace runtime {

namespace {

constexpr int maxScans = 100;
// What the rest of the program keeps for itself when a photo decodes.
constexpr std::int64_t memoryKeptBack = 48LL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

void silentMessage(j_common_ptr) {}

struct ScanLimit {
    jpeg_progress_mgr pub;
    ErrorManager* errors;
};

void checkScans(j_common_ptr cinfo)
{
    auto* limit = reinterpret_cast<ScanLimit*>(cinfo->progress);
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > maxScans) {
        std::snprintf(limit->errors->message, sizeof limit->errors->message, "more than %d scans", maxScans);
        std::longjmp(limit->errors->jump, 1);
    }
}

// A multi-scan file is entropy-decoded whole into coefficient buffers of
// 64 two-byte coefficients per block; estimate them before anything is allocated.
double coefficientBytes(const jpeg_decompress_struct& cinfo)
{
    double bytes = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        const double blocksWide = std::ceil(double(cinfo.image_width) * comp.h_samp_factor
                                            / (cinfo.max_h_samp_factor * DCTSIZE))
            + comp.h_samp_factor;
        const double blocksHigh = std::ceil(double(cinfo.image_height) * comp.v_samp_factor
                                            / (cinfo.max_v_samp_factor * DCTSIZE))
            + comp.v_samp_factor;
        bytes += blocksWide * blocksHigh * DCTSIZE2 * sizeof(JCOEF);
    }
    return bytes;
}

// What a decode may allocate: the memory the process may still use, less a
// reserve, and 1 GiB at most: a real photo needs far less (100 megapixels of
// a progressive 4:2:0 photo need 300 MB), and a crafted header that claims
// more (65000 x 65000 pixels, 12 GB) would keep the machine busy for long.
std::int64_t decodingRoom()
{
    constexpr std::int64_t most = 1LL << 30;
    const std::int64_t room = memoryRoom(readMemory()).value_or(most + memoryKeptBack);
    return std::clamp<std::int64_t>(room - memoryKeptBack, 16LL * 1024 * 1024, most);
}

QRgb cmykToRgb(const JSAMPLE* p, bool inverted)
{
    // Adobe writes CMYK inverted: 255 means no ink.
    const int c = inverted ? p[0] : 255 - p[0];
    const int m = inverted ? p[1] : 255 - p[1];
    const int y = inverted ? p[2] : 255 - p[2];
    const int k = inverted ? p[3] : 255 - p[3];
    return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// The orientation in the first APP1 marker that holds EXIF data.
int orientationOf(const jpeg_decompress_struct& cinfo)
{
    static constexpr unsigned char exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    for (jpeg_saved_marker_ptr marker = cinfo.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length > sizeof exifHeader
            && std::memcmp(marker->data, exifHeader, sizeof exifHeader) == 0)
            return exifOrientation(marker->data, marker->data_length);
    return 1;
}

// The crop's rows are wider than what shows; the picture shows the left
// part of them, in the same memory.
QImage narrowed(const QImage& image, int width)
{
    if (image.width() == width)
        return image;
    auto* rows = new QImage(image);
    return QImage(
        rows->constBits(), width, rows->height(), rows->bytesPerLine(), QImage::Format_RGB32,
        [](void* keeper) { delete static_cast<QImage*>(keeper); }, rows);
}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    ScanLimit scans{};

    Decoder()
    {
        cinfo.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = errorExit;
        errors.pub.output_message = silentMessage;
        jpeg_create_decompress(&cinfo);
        scans.pub.progress_monitor = checkScans;
        scans.errors = &errors;
        cinfo.progress = &scans.pub;
    }
    ~Decoder() { jpeg_destroy_decompress(&cinfo); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Every libjpeg call that can fail is in here, the setting of the source
// included. The buffers live in the caller's frame, so a longjmp leaves them intact.
LoadedPicture decode(Decoder& d, const std::function<void(j_decompress_ptr)>& setSource, QSize visible, QImage& image,
                     std::vector<JSAMPLE>& row)
{
    jpeg_decompress_struct& cinfo = d.cinfo;
    if (setjmp(d.errors.jump)) {
        jpeg_abort_decompress(&cinfo);
        return {LoadStatus::Failed, QImage(), QString::fromLatin1(d.errors.message)};
    }
    setSource(&cinfo);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    // Only a multi-scan file holds buffers that grow with the photo, and only
    // then is the memory the process may still use read.
    if (jpeg_has_multiple_scans(&cinfo)) {
        cinfo.mem->max_memory_to_use = long(std::min<std::int64_t>(decodingRoom(), LONG_MAX));
        if (const double needed = coefficientBytes(cinfo); needed >= double(cinfo.mem->max_memory_to_use)) {
            jpeg_abort_decompress(&cinfo);
            return {
                LoadStatus::Failed, QImage(),
                QStringLiteral("a progressive photo of %1 x %2 pixels needs %3 MB to decode, %4 MB of memory are left")
                    .arg(cinfo.image_width)
                    .arg(cinfo.image_height)
                    .arg(qint64(needed / 1048576))
                    .arg(qint64(cinfo.mem->max_memory_to_use / 1048576))};
        }
    }
    const int orientation = orientationOf(cinfo);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Colour and grey photos decode straight into the picture's rows: libjpeg
    // writes the bytes of Qt's RGB32 (blue, green, red, pad) itself.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);

    // Only the part of the stored picture that shows once it stands upright:
    // its columns by a crop, its rows by skipping those above it.
    const QRect part = storedPartShown(QSize(int(cinfo.output_width), int(cinfo.output_height)), orientation, visible);
    // One iMCU more on each side: smooth upsampling changes the edge column of
    // a crop that ends exactly where the part ends.
    const int imcuWidth = cinfo.max_h_samp_factor * DCTSIZE;
    JDIMENSION xoffset = JDIMENSION(std::max(0, part.left() - imcuWidth));
    JDIMENSION width = std::min(cinfo.output_width - xoffset, JDIMENSION(part.right() + 1 + imcuWidth) - xoffset);
    if (width < cinfo.output_width)
        jpeg_crop_scanline(&cinfo, &xoffset, &width);
    if (part.top() > 0)
        jpeg_skip_scanlines(&cinfo, JDIMENSION(part.top()));
    image = QImage(int(cinfo.output_width), part.height(), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_abort_decompress(&cinfo);
        return {LoadStatus::Failed, QImage(), QStringLiteral("out of memory")};
    }
    if (cmyk)
        row.resize(std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components));
    const bool inverted = cinfo.saw_Adobe_marker;
    for (int y = 0; y < part.height(); ++y) {
        JSAMPROW rows[1] = {cmyk ? row.data() : image.scanLine(y)};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;
        if (!cmyk)
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < int(cinfo.output_width); ++x)
            out[x] = cmykToRgb(row.data() + std::size_t(x) * 4, inverted);
    }
    // Nothing below the part is ever needed.
    jpeg_abort_decompress(&cinfo);
    const int left = part.left() - int(xoffset);
    if (orientation == 1 && left == 0)
        return {LoadStatus::Loaded, narrowed(image, part.width()), QString()};
    return {LoadStatus::Loaded, upright(image.copy(QRect(left, 0, part.width(), part.height())), orientation),
            QString()};
}

// The decoder's source: the file read piece by piece into a buffer of the
// decoder's own pool, as libjpeg's stdio source reads; a file that ends
// early ends in a fake end-of-image marker, after a warning.
struct FileSource {
    jpeg_source_mgr pub;
    RegularFile* file;
    JOCTET* buffer;
    bool started;
};

constexpr std::size_t sourceBufferSize = 4096;

void startReading(j_decompress_ptr cinfo)
{
    reinterpret_cast<FileSource*>(cinfo->src)->started = false;
}

boolean fillBuffer(j_decompress_ptr cinfo)
{
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    qint64 got = source->file->read(reinterpret_cast<char*>(source->buffer), qint64(sourceBufferSize));
    if (got <= 0) {
        if (!source->started)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = JOCTET(0xFF);
        source->buffer[1] = JOCTET(JPEG_EOI);
        got = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = std::size_t(got);
    source->started = true;
    return TRUE;
}

void skipBytes(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr* source = cinfo->src;
    if (count <= 0)
        return;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        (*source->fill_input_buffer)(cinfo);
    }
    source->next_input_byte += std::size_t(count);
    source->bytes_in_buffer -= std::size_t(count);
}

void stopReading(j_decompress_ptr) {}

void readFrom(j_decompress_ptr cinfo, RegularFile& file)
{
    auto* source = static_cast<FileSource*>(
        (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sizeof(FileSource)));
    source->buffer = static_cast<JOCTET*>(
        (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_PERMANENT, sourceBufferSize));
    source->file = &file;
    source->pub.init_source = startReading;
    source->pub.fill_input_buffer = fillBuffer;
    source->pub.skip_input_data = skipBytes;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = stopReading;
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    cinfo->src = &source->pub;
}

} // namespace

LoadedPicture decodeJpeg(RegularFile& file, QSize visible)
{
    Decoder decoder;
    QImage image;
    std::vector<JSAMPLE> row;
    return decode(decoder, [&file](j_decompress_ptr cinfo) { readFrom(cinfo, file); }, visible, image, row);
}

LoadedPicture decodeJpeg(const QByteArray& data, QSize visible)
{
    Decoder decoder;
    QImage image;
    std::vector<JSAMPLE> row;
    const auto source = [&data](j_decompress_ptr cinfo) {
        jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
    };
    return decode(decoder, source, visible, image, row);
}

} // namespace runtime
