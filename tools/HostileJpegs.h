// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Photo files that a folder may hold and no camera writes: cut off, random,
// empty, thousands of scans, an absurd frame size. Shared by the unit tests
// and the folders of the real-window tests.
#include <QByteArray>
#include <QImage>

namespace tools {

// A picture whose every pixel differs, so that a crop shows where it came from.
QImage testPattern(int width, int height);

QByteArray truncatedJpeg(const QByteArray& jpeg);      // the first half
QByteArray randomBytes(int count);                     // reproducible
QByteArray jpegWithThousandsOfScans(int scans = 3000); // progressive, 16 x 16
QByteArray jpegWithHugeFrame();                        // claims 65000 x 65000, progressive

enum class BrokenExif { Truncated, Looping, Oversized };
QByteArray jpegWithBrokenExif(BrokenExif kind); // a good 64 x 48 picture, a bad APP1 marker

} // namespace tools
