// SPDX-License-Identifier: LicenseRef-Zahlomat
// Writes the program's icon for the hicolor icon theme, at every size and as
// SVG, so the desktop menu shows the same picture as the window's title bar,
// and as the Windows icon file the Windows program carries.
//   icon_writer DIR ICO  writes DIR/<n>x<n>/apps/zahlomat.png, DIR/scalable/apps/zahlomat.svg and ICO
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/ProgramIcon.h"
#include "tools/icon/IcoFile.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_writer DIR ICO\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir theme(QFile::decodeName(argv[1]));
    for (const int pixels : app::programIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(pixels);
        if (!theme.mkpath(folder) || !app::programIconImage(pixels).save(theme.filePath(folder + "/zahlomat.png"), "PNG"))
            return 1;
    }
    std::vector<tools::IcoImage> icoImages;
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256})
        icoImages.push_back({app::programIconImage(pixels), false});
    icoImages.push_back({app::programIconImage(32), true});
    QFile ico(QFile::decodeName(argv[2]));
    const QByteArray icon = tools::icoFile(icoImages);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(icon) != icon.size())
        return 1;
    QFile svg(theme.filePath(QStringLiteral("scalable/apps/zahlomat.svg")));
    const QByteArray text = app::programIconSvg();
    return theme.mkpath(QStringLiteral("scalable/apps")) && svg.open(QIODevice::WriteOnly) && svg.write(text) == text.size()
               ? 0
               : 1;
}
