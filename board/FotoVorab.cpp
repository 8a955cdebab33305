/*
 * Decodes one picture on a worker thread and hands it over at most once, if number and file still
 * match.
 */
#include "board/FotoVorab.h"

namespace board {

void FotoVorab::starten(int nr, const QByteArray& name, QSize sichtbar)
{
    nr_ = nr;
    name_ = name;
    // Captured by value, so the worker touches no member while the caller goes on.
    ergebnis_ = std::async(std::launch::async, [name, sichtbar] {
        Ergebnis e;
        e.bild = ui::loadPicture(name, sichtbar, &e.datei);
        return e;
    });
}

std::optional<ui::LoadedPicture> FotoVorab::abholen(int nr)
{
    if (!ergebnis_.valid())
        return std::nullopt;
    Ergebnis e = ergebnis_.get();  // also ends the worker when nr was not foreseen
    // A file without a recorded identity counts as changed.
    if (nr != nr_ || !e.datei || e.datei != ui::identityOf(name_))
        return std::nullopt;
    return e.bild;
}

} // namespace board
