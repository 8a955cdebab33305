// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The photo library's rules: the table entry of a photo, and the name of the
// title file that lies beside it.
#include <QByteArray>
#include <QString>

namespace board {

constexpr int maxPhotos = 50;

struct FotoEintrag {
    QByteArray Name; // as the directory listing gave it
    QString Titel;   // first line of the title file, or empty
};

// The photo's name up to its first ".JPG" (in any ASCII case), then ".txt";
// without ".JPG" anywhere, the whole name upper-cased, then ".txt".
QByteArray TitelDateiName(const QByteArray& Name);

// The title as shown: the first line of the title file (board/TitleText.h),
// empty when the file cannot be read.
QString readTitle(const QByteArray& titleFile);

} // namespace board
