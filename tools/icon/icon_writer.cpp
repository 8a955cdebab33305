// SPDX-License-Identifier: LicenseRef-Zahlomat
// Writes the program's icon for the hicolor icon theme, at every size and as
// SVG, so the desktop menu shows the same picture as the window's title bar.
//   icon_writer DIR     writes DIR/<n>x<n>/apps/zahlomat.png and DIR/scalable/apps/zahlomat.svg
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/ProgramIcon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_writer DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir theme(QFile::decodeName(argv[1]));
    for (const int pixels : programIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(pixels);
        if (!theme.mkpath(folder) || !programIconImage(pixels).save(theme.filePath(folder + "/zahlomat.png"), "PNG"))
            return 1;
    }
    QFile svg(theme.filePath(QStringLiteral("scalable/apps/zahlomat.svg")));
    const QByteArray text = programIconSvg();
    return theme.mkpath(QStringLiteral("scalable/apps")) && svg.open(QIODevice::WriteOnly) && svg.write(text) == text.size()
               ? 0
               : 1;
}
