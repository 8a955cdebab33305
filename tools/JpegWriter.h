#pragma once
// Encodes pictures as JPEG files with libjpeg, for the demo folder, the test
// fixtures and the benchmarks.
#include <QByteArray>
#include <QImage>

namespace tools {

enum class JpegFarben { Rgb, Grau, AdobeCmyk };

struct JpegArt {
    bool progressiv = false;
    JpegFarben farben = JpegFarben::Rgb;
    int qualitaet = 88;
};

QByteArray jpegKodieren(const QImage& bild, const JpegArt& art = {});
bool jpegSchreiben(const QImage& bild, const QByteArray& datei, const JpegArt& art = {});

} // namespace tools
