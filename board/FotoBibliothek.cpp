// The photo library: the scan of the current folder at creation, and the
// photo and the two logos loaded at activation.
#include <cstdio>

#include <QFile>

#include "app/TZahlomatF.h"
#include "ui/Files.h"
#include "ui/Pictures.h"

void TZahlomatF::FotosSuchen()
{
    FotoAnzahl = 0;
    ui::DirectorySearch suche("*.jpg");
    for (auto name = suche.next(); name; name = suche.next()) {
        // One entry beyond the 50th is fetched and dropped.
        if (FotoAnzahl == board::MaxFotos)
            break;
        ++FotoAnzahl;
        Fotos[FotoAnzahl].Name = *name;
        Fotos[FotoAnzahl].Titel = board::titelLesen(board::TitelDateiName(*name));
    }
    // Foresee the activation's draw on a copy of the generator and decode that
    // photo on a worker while the window is built and shown.
    if (FotoAnzahl > 0) {
        ui::Random vorschau = Zufall;
        const int nr = vorschau(FotoAnzahl) + 1;
        fotoVorab_.starten(nr, Fotos[nr].Name, jpg->size());
    }
}

QImage TZahlomatF::geladenOderGemeldet(const ui::LoadedPicture& bild, const QByteArray& name)
{
    switch (bild.status) {
    case ui::LoadStatus::Loaded:
        return bild.image;
    case ui::LoadStatus::CannotOpen: {
        const QString meldung = QFile::decodeName(name) + QStringLiteral(" nicht gefunden!");
        KorrekturL->setCaption(meldung);
        std::fprintf(stderr, "%s\n", qPrintable(meldung));
        break;
    }
    case ui::LoadStatus::Failed:
        std::fprintf(stderr, "%s: %s\n", name.constData(), qPrintable(bild.error));
        break;
    }
    return QImage();
}

void TZahlomatF::FotoLaden()
{
    if (FotoAnzahl == 0)
        return;
    FotoNr = Zufall(FotoAnzahl) + 1;
    const QByteArray& name = Fotos[FotoNr].Name;
    const std::optional<ui::LoadedPicture> vorab = fotoVorab_.abholen(FotoNr);
    const QImage foto = geladenOderGemeldet(vorab ? *vorab : ui::loadPicture(name, jpg->size()), name);
    if (!foto.isNull())
        jpg->setPicture(foto);
}

void TZahlomatF::LogosLaden()
{
    Bild2 = geladenOderGemeldet(ui::loadBitmap("quoxx.bmp"), "quoxx.bmp");
    Bild1 = geladenOderGemeldet(ui::loadBitmap("quox.bmp"), "quox.bmp");
}
