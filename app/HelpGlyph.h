// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The "?" glyph of the button "Hilfe", filled and outlined from a bold sans
// face. It is drawn on a worker thread from the moment the window starts to
// be built, so that the layout does not wait for the face's outline.
#include <QIcon>
#include <QImage>
#include <future>

namespace app {

class HelpGlyph {
public:
    HelpGlyph();
    // The glyph as a 16 x 16 icon; waits for the drawing if it has not ended.
    QIcon icon();

private:
    std::future<QImage> image_;
};

} // namespace app
