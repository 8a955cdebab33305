// Writes the program's 32 x 32 icon as a PNG for the hicolor icon theme, so
// the desktop menu shows the same picture as the window's title bar.
//   icon_writer OUT.png
#include <QFile>
#include <cstdio>

#include "app/ProgramIcon.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_writer OUT.png\n");
        return 2;
    }
    return programIconImage().save(QFile::decodeName(argv[1]), "PNG") ? 0 : 1;
}
