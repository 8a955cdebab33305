#pragma once
// Photo files that a folder may hold and no camera writes: cut off, random,
// empty, thousands of scans, an absurd frame size. Shared by the unit tests
// and the folders of the real-window tests.
#include <QByteArray>
#include <QImage>

namespace tools {

// A picture whose every pixel differs, so that a crop shows where it came from.
QImage testMuster(int breite, int hoehe);

QByteArray abgeschnittenesJpeg(const QByteArray& jpeg);      // the first half
QByteArray zufallsBytes(int anzahl);                         // reproducible
QByteArray jpegMitTausendenScans(int scans = 3000);          // progressive, 16 x 16
QByteArray jpegMitRiesenrahmen();                            // claims 65000 x 65000, progressive

} // namespace tools
