/*
 * Derives the name of a photo's title file and reads that file's first line as the title, decoded
 * from Windows-1252.
 */
#include "board/Fotos.h"

#include "ui/Files.h"
#include "ui/Windows1252.h"

namespace board {

QByteArray TitelDateiName(const QByteArray& Name)
{
    QByteArray gross = Name;
    for (char& c : gross) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    // Searching the upper-cased copy matches any ASCII case, while the stem keeps Name's own:
    // "See.jpg" gives "See.txt", but "see.png" gives "SEE.PNG.txt".
    const qsizetype p = gross.indexOf(".JPG");
    const QByteArray stamm = p >= 0 ? Name.left(p) : gross;
    return stamm + ".txt";
}

QString titelLesen(const QByteArray& titelDatei)
{
    const auto zeile = ui::readFirstLine(titelDatei);
    return zeile ? ui::fromWindows1252(*zeile) : QString();
}

} // namespace board
