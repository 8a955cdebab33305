// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The orientation a camera records in a photo's EXIF data (the APP1
// marker), read with libexif: 1 upright as stored, 2 to 8 mirrored and
// turned. Nothing else of the metadata changes anything.
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstddef>

namespace runtime {

// 1 to 8; 1 where there is no tag, or none that makes sense.
int exifOrientation(const unsigned char* app1, std::size_t length);

// The size of the upright picture of a stored one.
QSize uprightSize(QSize stored, int orientation);

// The part of the stored picture that shows as the top-left `shown` of the upright one.
QRect storedPartShown(QSize stored, int orientation, QSize shown);

// That part, turned and mirrored upright.
QImage upright(const QImage& storedPart, int orientation);

} // namespace runtime
