// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Loading pictures from files. The format follows the file name's extension;
// a file that cannot be opened (missing, or not a regular file) fails apart
// from every other failure, so that the caller can say "nicht gefunden".
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "runtime/Files.h"

namespace runtime {

enum class LoadStatus { Loaded, CannotOpen, Failed };

struct LoadedPicture {
    LoadStatus status = LoadStatus::Failed;
    QImage image;
    QString error; // one line, for a status other than Loaded
};

// Only the top-left part of a picture up to `visible` can ever show, so a
// JPEG is decoded only that far. `read`, when given, receives the identity
// of the file that was read.
LoadedPicture loadPicture(const QByteArray& fileName, QSize visible, std::optional<FileIdentity>* read = nullptr);

// A BMP file, checked against its own header before it is decoded.
LoadedPicture loadBitmap(const QByteArray& fileName);

// JPEG data from an open file, read from where it stands and decoded up to
// `visible` at the top left.
LoadedPicture decodeJpeg(RegularFile& file, QSize visible);
LoadedPicture decodeJpeg(const QByteArray& data, QSize visible);

// BMP data, at most 4096 pixels on each side.
LoadedPicture decodeBitmap(const QByteArray& data);

} // namespace runtime
