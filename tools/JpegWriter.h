// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Encodes pictures as JPEG files with libjpeg, for the demo folder, the test
// fixtures and the benchmarks.
#include <QByteArray>
#include <QImage>

namespace tools {

enum class JpegColours { Rgb, Grey, AdobeCmyk };

struct JpegOptions {
    bool progressive = false;
    JpegColours colours = JpegColours::Rgb;
    int quality = 88;
    bool fullChroma = false;  // 4:4:4 instead of 4:2:0
    int orientation = 0;      // an EXIF orientation tag 1 to 8; 0 for no EXIF data
};

// The APP1 marker's contents for an EXIF orientation tag, as a camera writes it.
QByteArray exifWithOrientation(int orientation);

QByteArray encodeJpeg(const QImage& image, const JpegOptions& options = {});
bool writeJpeg(const QImage& image, const QByteArray& file, const JpegOptions& options = {});

} // namespace tools
