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
bool schreiben(const QByteArray& pfad, const QByteArray& inhalt)
{
    std::FILE* datei = std::fopen(pfad.constData(), "wb");
    if (!datei)
        return false;
    const bool ganz = std::fwrite(inhalt.constData(), 1, std::size_t(inhalt.size()), datei) == std::size_t(inhalt.size());
    return std::fclose(datei) == 0 && ganz;
}

QByteArray gutesFoto()
{
    return tools::jpegKodieren(tools::testMuster(960, 600));
}

using Fall = std::function<bool(const QByteArray& ordner)>;

const std::map<std::string, Fall>& faelle()
{
    static const std::map<std::string, Fall> alle = {
        {"truncated", [](const QByteArray& o) {
             return schreiben(o + "/halb.jpg", tools::abgeschnittenesJpeg(gutesFoto()))
                    && schreiben(o + "/halb.txt", "Nur die obere H\xe4lfte\r\n");
         }},
        {"random", [](const QByteArray& o) {
             return schreiben(o + "/rauschen.jpg", tools::zufallsBytes(50000))
                    && schreiben(o + "/rauschen.txt", tools::zufallsBytes(300))
                    && schreiben(o + "/quox.bmp", tools::zufallsBytes(4000))
                    && schreiben(o + "/quoxx.bmp", QByteArray("BM") + tools::zufallsBytes(60));
         }},
        {"empty", [](const QByteArray& o) {
             return schreiben(o + "/leer.jpg", {}) && schreiben(o + "/leer.txt", {})
                    && schreiben(o + "/quox.bmp", {});
         }},
        {"scans", [](const QByteArray& o) {
             return schreiben(o + "/scans.jpg", tools::jpegMitTausendenScans(5000));
         }},
        {"huge", [](const QByteArray& o) {
             return schreiben(o + "/riesig.jpg", tools::jpegMitRiesenrahmen());
         }},
        {"folder", [](const QByteArray& o) {
             return ::mkdir(o + "/ferien.jpg", 0755) == 0;
         }},
        {"non-utf8", [](const QByteArray& o) {
             // Latin-1 bytes in the names, as an old USB stick may hold them.
             return schreiben(o + "/Gr\xfc\xdf" "e.jpg", gutesFoto())
                    && schreiben(o + "/Gr\xfc\xdf" "e.txt", "Gr\xfc\xdf" "e aus M\xfcnchen\r\n");
         }},
    };
    return alle;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& [name, fall] : faelle())
            std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3 || !faelle().count(argv[1])) {
        std::fprintf(stderr, "usage: hostile_folder --list | hostile_folder CASE FOLDER\n");
        return 2;
    }
    const QByteArray ordner = argv[2];
    if (::mkdir(ordner.constData(), 0755) != 0)
        return 1;
    return faelle().at(argv[1])(ordner) ? 0 : 1;
}
