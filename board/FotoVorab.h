#pragma once
// The photo that the activation is going to draw, decoded on a worker thread
// while the window is still being built and shown. The activation draws the
// photo as before; when it draws the one foreseen and the file is still the
// one that was read, it takes the decoded picture (waiting for it if need
// be), otherwise it loads the photo on the spot.
#include <QByteArray>
#include <QSize>
#include <future>
#include <optional>

#include "ui/Files.h"
#include "ui/Pictures.h"

namespace board {

class FotoVorab {
public:
    void starten(int nr, const QByteArray& name, QSize sichtbar);
    // The picture decoded ahead for nr, once; nothing for any other number
    // or when the file has changed since.
    std::optional<ui::LoadedPicture> abholen(int nr);

private:
    struct Ergebnis {
        ui::LoadedPicture bild;
        std::optional<ui::FileIdentity> datei;
    };
    int nr_ = 0;
    QByteArray name_;
    std::future<Ergebnis> ergebnis_;
};

} // namespace board
