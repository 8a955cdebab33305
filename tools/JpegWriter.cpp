#include "tools/JpegWriter.h"

#include <QFile>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace tools {

QByteArray jpegKodieren(const QImage& bild, const JpegArt& art)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr fehler{};
    cinfo.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&cinfo);
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    jpeg_mem_dest(&cinfo, &puffer, &groesse);
    cinfo.image_width = JDIMENSION(bild.width());
    cinfo.image_height = JDIMENSION(bild.height());
    const int komponenten = art.farben == JpegFarben::Grau ? 1 : art.farben == JpegFarben::AdobeCmyk ? 4 : 3;
    cinfo.input_components = komponenten;
    cinfo.in_color_space = art.farben == JpegFarben::Grau ? JCS_GRAYSCALE
        : art.farben == JpegFarben::AdobeCmyk             ? JCS_CMYK
                                                          : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, art.qualitaet, TRUE);
    if (art.progressiv)
        jpeg_simple_progression(&cinfo);
    // With CMYK input libjpeg writes an Adobe marker and stores the inks inverted.
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> zeile(std::size_t(bild.width()) * std::size_t(komponenten));
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* quelle = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < rgb.width(); ++x) {
            JSAMPLE* z = zeile.data() + std::size_t(x) * std::size_t(komponenten);
            const int r = qRed(quelle[x]), g = qGreen(quelle[x]), b = qBlue(quelle[x]);
            if (komponenten == 1) {
                z[0] = JSAMPLE(qGray(quelle[x]));
            } else if (komponenten == 3) {
                z[0] = JSAMPLE(r);
                z[1] = JSAMPLE(g);
                z[2] = JSAMPLE(b);
            } else {
                // Inverted CMYK as Adobe writes it: 255 means no ink; K = 255 here.
                z[0] = JSAMPLE(r);
                z[1] = JSAMPLE(g);
                z[2] = JSAMPLE(b);
                z[3] = 255;
            }
        }
        JSAMPROW zeilen[1] = {zeile.data()};
        jpeg_write_scanlines(&cinfo, zeilen, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray daten(reinterpret_cast<const char*>(puffer), qsizetype(groesse));
    jpeg_destroy_compress(&cinfo);
    std::free(puffer);
    return daten;
}

bool jpegSchreiben(const QImage& bild, const QByteArray& datei, const JpegArt& art)
{
    QFile f(QFile::decodeName(datei));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray daten = jpegKodieren(bild, art);
    return f.write(daten) == daten.size();
}

} // namespace tools
