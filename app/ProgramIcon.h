// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The program's icon: one list of shapes on a 32 x 32 grid, drawn at every
// size the desktop asks for and written as SVG, so that all show one picture.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <array>

namespace app {

constexpr std::array<int, 8> programIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QImage programIconImage(int pixels);
QByteArray programIconSvg();
// The window's icon, each size drawn when the desktop asks for it.
QIcon programIcon();

} // namespace app
