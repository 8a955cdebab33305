// SPDX-License-Identifier: LicenseRef-Zahlomat
// The photo library: the scan of the current folder at creation, and the
// photo and the two logos loaded at activation. The photo is opened at once,
// so that a missing file is told at once, and decoded in the background: the
// first frame never waits for it, and whatever needs it on the screen (the
// first uncovered tile, the finale) takes it first.
#include <cstdio>

#include <QCoreApplication>
#include <QMetaObject>

#include "app/TZahlomatF.h"
#include "runtime/Files.h"
#include "ui/LayoutScale.h"

namespace app {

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
    // Foresee the activation's draw, where the draws can tell it, and decode
    // that photo while the window is built and shown.
    if (FotoAnzahl > 0) {
        if (const std::optional<int> ahead = draws_->foresee(FotoAnzahl))
            decodePhoto(*ahead + 1);
    }
}

void TZahlomatF::decodePhoto(int nr)
{
    photoAhead_.start(nr, Fotos[nr].Name, ui::layoutGeometry(jpg).size(), [this] {
        QMetaObject::invokeMethod(
            this, [this] { handleStartEvent([this] { showPhoto(); }); }, Qt::QueuedConnection);
    });
}

QImage TZahlomatF::pictureOrMessage(const runtime::LoadedPicture& picture, const QByteArray& name)
{
    switch (picture.status) {
    case runtime::LoadStatus::Loaded:
        return picture.image;
    case runtime::LoadStatus::CannotOpen: {
        //: KorrekturL, one line of at most 209 px in Times New Roman 16 px bold, and standard
        //: error: %1 is the name of a file that the game could not open (quox.bmp, quoxx.bmp).
        const QString message =
            QCoreApplication::translate("Window", "%1 nicht gefunden!").arg(runtime::fileNameText(name));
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
    FotoNr = draw_(FotoAnzahl) + 1;
    const QByteArray& name = Fotos[FotoNr].Name;
    runtime::RegularFile file(name);
    if (!file.isOpen()) {
        pictureOrMessage({runtime::LoadStatus::CannotOpen, QImage(), QString()}, name);
        return;
    }
    shownFile_ = file.identity();
    file.close();
    photoPending_ = true;
    if (photoAhead_.nr() != FotoNr)
        decodePhoto(FotoNr);
    else if (photoAhead_.finished())
        showPhoto(); // decoded before the activation: its call found nothing pending
}

void TZahlomatF::showPhoto()
{
    if (!photoPending_)
        return;
    const QByteArray& name = Fotos[FotoNr].Name;
    std::optional<board::DecodedPhoto> decoded = photoAhead_.take();
    // Decoded from a file other than the one the activation opened: the file
    // was replaced meanwhile, and shows as it is now.
    if (!decoded || decoded->file != shownFile_)
        decoded = board::DecodedPhoto{runtime::loadPicture(name, ui::layoutGeometry(jpg).size()), {}};
    photoPending_ = false;
    const QImage photo = pictureOrMessage(decoded->picture, name);
    if (!photo.isNull())
        jpg->setPicture(photo);
}

void TZahlomatF::loadLogos()
{
    if (logosLoaded_)
        return;
    logosLoaded_ = true;
    Bild2 = pictureOrMessage(runtime::loadBitmap("quoxx.bmp"), "quoxx.bmp");
    Bild1 = pictureOrMessage(runtime::loadBitmap("quox.bmp"), "quox.bmp");
}

} // namespace app
