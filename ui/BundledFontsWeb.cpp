// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/BundledFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace ui {

void loadBundledFonts()
{
    const QDir fonts(QStringLiteral("/fonts"));
    for (const QString& face : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(face));
}

} // namespace ui
