// SPDX-License-Identifier: LicenseRef-Zahlomat
// Fills a folder with what a child's photo folder may hold besides photos,
// for the real-window tests: one case per folder, so that the game is sure
// to pick the hostile file.
//   hostile_folder --list      prints the cases
//   hostile_folder CASE FOLDER
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>

#include "tools/HostileJpegs.h"
#include "tools/JpegWriter.h"

namespace {

// The name's bytes go to the file system as they are, whatever the locale.
bool write(const QByteArray& path, const QByteArray& contents)
{
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    const bool whole = std::fwrite(contents.constData(), 1, std::size_t(contents.size()), file)
        == std::size_t(contents.size());
    return std::fclose(file) == 0 && whole;
}

QByteArray goodPhoto()
{
    return tools::encodeJpeg(tools::testPattern(960, 600));
}

using Case = std::function<bool(const QByteArray& folder)>;

const std::map<std::string, Case>& cases()
{
    static const std::map<std::string, Case> all = {
        {"truncated",
         [](const QByteArray& o) {
             return write(o + "/halb.jpg", tools::truncatedJpeg(goodPhoto()))
                 && write(o + "/halb.txt", "Nur die obere H\xe4lfte\r\n");
         }},
        {"random",
         [](const QByteArray& o) {
             return write(o + "/rauschen.jpg", tools::randomBytes(50000))
                 && write(o + "/rauschen.txt", tools::randomBytes(300))
                 && write(o + "/quox.bmp", tools::randomBytes(4000))
                 && write(o + "/quoxx.bmp", QByteArray("BM") + tools::randomBytes(60));
         }},
        {"empty",
         [](const QByteArray& o) {
             return write(o + "/leer.jpg", {}) && write(o + "/leer.txt", {}) && write(o + "/quox.bmp", {});
         }},
        {"scans", [](const QByteArray& o) { return write(o + "/scans.jpg", tools::jpegWithThousandsOfScans(5000)); }},
        {"huge", [](const QByteArray& o) { return write(o + "/riesig.jpg", tools::jpegWithHugeFrame()); }},
        {"exif-truncated", [](const QByteArray& o) {
             return write(o + "/exif.jpg", tools::jpegWithBrokenExif(tools::BrokenExif::Truncated));
         }},
        {"exif-looping", [](const QByteArray& o) {
             return write(o + "/exif.jpg", tools::jpegWithBrokenExif(tools::BrokenExif::Looping));
         }},
        {"exif-oversized", [](const QByteArray& o) {
             return write(o + "/exif.jpg", tools::jpegWithBrokenExif(tools::BrokenExif::Oversized));
         }},
        {"folder", [](const QByteArray& o) { return ::mkdir(o + "/ferien.jpg", 0755) == 0; }},
        {"non-utf8",
         [](const QByteArray& o) {
             // Latin-1 bytes in the names, as an old USB stick may hold them.
             return write(o
                              + "/Gr\xfc\xdf"
                                "e.jpg",
                          goodPhoto())
                 && write(o
                              + "/Gr\xfc\xdf"
                                "e.txt",
                          "Gr\xfc\xdf"
                          "e aus M\xfcnchen\r\n");
         }},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& [name, entry] : cases())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3 || !cases().count(argv[1])) {
        std::fprintf(stderr, "usage: hostile_folder --list | hostile_folder CASE FOLDER\n");
        return 2;
    }
    const QByteArray folder = argv[2];
    if (::mkdir(folder.constData(), 0755) != 0)
        return 1;
    return cases().at(argv[1])(folder) ? 0 : 1;
}
