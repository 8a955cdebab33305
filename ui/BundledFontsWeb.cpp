// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/BundledFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace ui {

void loadBundledFonts()
{
    // Listed without a name filter: a filter's pattern compiles a regular
    // expression, which costs the start more than the listing.
    const QDir fonts(QStringLiteral("/fonts"));
    for (const QString& face : fonts.entryList(QDir::Files))
        if (face.endsWith(QLatin1String(".ttf")))
            QFontDatabase::addApplicationFont(fonts.filePath(face));
}

QString arabicLettersFace()
{
    // A family of its own: Qt's built-in DejaVu Sans has no Arabic letters.
    return QStringLiteral("DejaVu Sans Arabic");
}

} // namespace ui
