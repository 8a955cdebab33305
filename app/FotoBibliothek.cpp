// SPDX-License-Identifier: LicenseRef-Zahlomat
// The photo library: the scan of the current folder at creation, and the
// photo and the two logos loaded at activation.
#include <cstdio>

#include <QFile>

#include "app/TZahlomatF.h"
#include "runtime/Files.h"

void TZahlomatF::FotosSuchen()
{
    FotoAnzahl = 0;
    runtime::DirectorySearch search("*.jpg");
    for (auto name = search.next(); name; name = search.next()) {
        // One entry beyond the 50th is fetched and dropped.
        if (FotoAnzahl == board::maxPhotos)
            break;
        ++FotoAnzahl;
        Fotos[FotoAnzahl].Name = *name;
        Fotos[FotoAnzahl].Titel = board::readTitle(board::TitelDateiName(*name));
    }
    // Foresee the activation's draw on a copy of the generator and decode that
    // photo on a worker while the window is built and shown.
    if (FotoAnzahl > 0) {
        runtime::Random preview = random;
        const int nr = preview(FotoAnzahl) + 1;
        photoAhead_.start(nr, Fotos[nr].Name, jpg->size());
    }
}

QImage TZahlomatF::pictureOrMessage(const runtime::LoadedPicture& picture, const QByteArray& name)
{
    switch (picture.status) {
    case runtime::LoadStatus::Loaded:
        return picture.image;
    case runtime::LoadStatus::CannotOpen: {
        const QString message = QFile::decodeName(name) + QStringLiteral(" nicht gefunden!");
        KorrekturL->setCaption(message);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        break;
    }
    case runtime::LoadStatus::Failed:
        std::fprintf(stderr, "%s: %s\n", name.constData(), qPrintable(picture.error));
        break;
    }
    return QImage();
}

void TZahlomatF::loadPhoto()
{
    if (FotoAnzahl == 0)
        return;
    FotoNr = random(FotoAnzahl) + 1;
    const QByteArray& name = Fotos[FotoNr].Name;
    const std::optional<runtime::LoadedPicture> ahead = photoAhead_.take(FotoNr);
    const QImage photo = pictureOrMessage(ahead ? *ahead : runtime::loadPicture(name, jpg->size()), name);
    if (!photo.isNull())
        jpg->setPicture(photo);
}

void TZahlomatF::loadLogos()
{
    Bild2 = pictureOrMessage(runtime::loadBitmap("quoxx.bmp"), "quoxx.bmp");
    Bild1 = pictureOrMessage(runtime::loadBitmap("quox.bmp"), "quox.bmp");
}
