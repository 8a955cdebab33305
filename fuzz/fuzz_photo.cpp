// libFuzzer target for what the game reads from outside: a photo through the
// JPEG loader, a logo through the BMP checks, and a title file's first line.
#include <QByteArray>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#include "board/Fotos.h"
#include "ui/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const ui::LoadedPicture foto = ui::decodeJpeg(bytes, QSize(960, 660));
    if (foto.status == ui::LoadStatus::Loaded && (foto.image.width() > 960 || foto.image.height() > 660))
        __builtin_trap();
    ui::decodeBitmap(bytes);

    static const int titel = memfd_create("titel", 0);
    if (titel >= 0 && ftruncate(titel, 0) == 0 && pwrite(titel, data, size, 0) == ssize_t(size)) {
        static const QByteArray name = "/proc/self/fd/" + QByteArray::number(titel);
        const QString zeile = board::titelLesen(name);
        if (zeile.contains(u'\n') || zeile.contains(u'\r'))
            __builtin_trap();
    }
    return 0;
}
