// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A Windows icon file: every size as a 32-bit image with alpha (256 px as
// PNG, as Windows stores that size), plus a 32 x 32 image in the 16 colours
// of the standard palette for displays and shells that ask for it.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace tools {

// Each image square; a 16-colour image needs exact palette colours.
struct IcoImage {
    QImage image;
    bool sixteenColours = false;
};

QByteArray icoFile(const std::vector<IcoImage>& images);

} // namespace tools
