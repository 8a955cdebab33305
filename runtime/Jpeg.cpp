// SPDX-License-Identifier: LicenseRef-Zahlomat
// JPEG photos through the libjpeg API of libjpeg-turbo. Only the visible
// top-left part is decoded: the scanlines are cropped and the decode stops
// after the last visible row. Hostile files are bounded the way libjpeg-
// turbo's own tools bound them: errors end in a longjmp, not exit(); memory
// is capped at what the process may still use; a progressive file stops
// after 100 scans.
#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

#include "runtime/MemoryRoom.h"
#include "runtime/Pictures.h"

namespace runtime {

namespace {

constexpr int kMaxScans = 100;
// What the rest of the program keeps for itself when a photo decodes.
constexpr std::int64_t kReserve = 48LL * 1024 * 1024;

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
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        std::snprintf(limit->errors->message, sizeof limit->errors->message, "more than %d scans", kMaxScans);
        std::longjmp(limit->errors->jump, 1);
    }
}

// A multi-scan file is entropy-decoded whole into coefficient buffers of
// 64 two-byte coefficients per block; estimate them before anything is allocated.
double coefficientBytes(const jpeg_decompress_struct& cinfo)
{
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&cinfo)))
        return 0;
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
    const std::int64_t room = memoryRoom(readMemory()).value_or(most + kReserve);
    return std::clamp<std::int64_t>(room - kReserve, 16LL * 1024 * 1024, most);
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

// The crop's rows are wider than what shows; the picture shows the left
// part of them, in the same memory.
QImage narrowed(const QImage& image, int width)
{
    if (image.width() == width)
        return image;
    auto* rows = new QImage(image);
    return QImage(rows->constBits(), width, rows->height(), rows->bytesPerLine(), QImage::Format_RGB32,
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
        cinfo.mem->max_memory_to_use = long(std::min<std::int64_t>(decodingRoom(), LONG_MAX));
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
    jpeg_read_header(&cinfo, TRUE);
    if (const double needed = coefficientBytes(cinfo); needed >= double(cinfo.mem->max_memory_to_use)) {
        jpeg_abort_decompress(&cinfo);
        return {LoadStatus::Failed, QImage(),
                QStringLiteral("a progressive photo of %1 x %2 pixels needs %3 MB to decode, %4 MB of memory are left")
                    .arg(cinfo.image_width)
                    .arg(cinfo.image_height)
                    .arg(qint64(needed / 1048576))
                    .arg(qint64(cinfo.mem->max_memory_to_use / 1048576))};
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Colour and grey photos decode straight into the picture's rows: libjpeg
    // writes the bytes of Qt's RGB32 (blue, green, red, pad) itself.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);

    // Crop one iMCU wider than what shows: smooth upsampling would change
    // the last column of a crop that ends exactly at the visible edge.
    const JDIMENSION imcuWidth = JDIMENSION(cinfo.max_h_samp_factor * DCTSIZE);
    const JDIMENSION wanted = JDIMENSION(visible.width()) + imcuWidth;
    if (cinfo.output_width > wanted) {
        JDIMENSION xoffset = 0;
        JDIMENSION width = wanted;
        jpeg_crop_scanline(&cinfo, &xoffset, &width);
    }
    const int shownWidth = std::min(int(cinfo.output_width), visible.width());
    const int shownHeight = std::min(int(cinfo.output_height), visible.height());
    image = QImage(cmyk ? shownWidth : int(cinfo.output_width), shownHeight, QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_abort_decompress(&cinfo);
        return {LoadStatus::Failed, QImage(), QStringLiteral("out of memory")};
    }
    if (cmyk)
        row.resize(std::size_t(cinfo.output_width) * std::size_t(cinfo.output_components));
    const bool inverted = cinfo.saw_Adobe_marker;
    while (int(cinfo.output_scanline) < shownHeight) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW rows[1] = {cmyk ? row.data() : image.scanLine(y)};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1)
            break;
        if (!cmyk)
            continue;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < shownWidth; ++x)
            out[x] = cmykToRgb(row.data() + std::size_t(x) * 4, inverted);
    }
    // Nothing below the visible rows is ever needed.
    jpeg_abort_decompress(&cinfo);
    return {LoadStatus::Loaded, narrowed(image, shownWidth), QString()};
}

} // namespace

LoadedPicture decodeJpeg(int fd, QSize visible)
{
    const int own = dup(fd);
    std::FILE* file = own >= 0 ? fdopen(own, "rb") : nullptr;
    if (!file) {
        if (own >= 0)
            close(own);
        return {LoadStatus::Failed, QImage(), QStringLiteral("cannot read the file")};
    }
    LoadedPicture result;
    {
        Decoder decoder;
        QImage image;
        std::vector<JSAMPLE> row;
        result = decode(
            decoder, [file](j_decompress_ptr cinfo) { jpeg_stdio_src(cinfo, file); }, visible, image, row);
    }
    std::fclose(file);
    return result;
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
