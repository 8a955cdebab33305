// SPDX-License-Identifier: LicenseRef-Zahlomat
// libFuzzer target for what the game reads from outside: a photo through the
// JPEG loader, its EXIF data, a logo through the BMP checks, and a title
// file's first line.
#include <QByteArray>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#include "board/Photos.h"
#include "runtime/Exif.h"
#include "runtime/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const runtime::LoadedPicture photo = runtime::decodeJpeg(bytes, QSize(960, 660));
    if (photo.status == runtime::LoadStatus::Loaded && (photo.image.width() > 960 || photo.image.height() > 660))
        __builtin_trap();
    runtime::decodeBitmap(bytes);
    const int orientation = runtime::exifOrientation(data, size);
    if (orientation < 1 || orientation > 8)
        __builtin_trap();

    static const int title = memfd_create("title", 0);
    if (title >= 0 && ftruncate(title, 0) == 0 && pwrite(title, data, size, 0) == ssize_t(size)) {
        static const QByteArray name = "/proc/self/fd/" + QByteArray::number(title);
        const QString line = board::readTitle(name);
        if (line.contains(u'\n') || line.contains(u'\r'))
            __builtin_trap();
    }
    return 0;
}
