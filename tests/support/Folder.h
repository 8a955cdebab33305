// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A temporary folder that is the current folder while it lives, with the
// photos, title files and logos a test puts into it.
#include <QByteArray>
#include <QColor>
#include <QTemporaryDir>
#include <cstddef>

inline const QColor logoColour1(Qt::red);
inline const QColor logoColour2(Qt::darkCyan);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    void file(const QByteArray& name, const QByteArray& contents) const;
    void photo(const QByteArray& name, int width = 64, int height = 48, QColor colour = QColor(30, 160, 90)) const;
    // quox.bmp and quoxx.bmp, 120 x 40, in logoColour1 and logoColour2.
    void logos() const;

private:
    QTemporaryDir dir_;
    QString before_;
};

// FIFOs exist only in a Unix folder; where they do, makeFifo makes one in
// the current folder.
#ifdef Q_OS_UNIX
constexpr bool fifosExist = true;
#else
constexpr bool fifosExist = false;
#endif
bool makeFifo(const char* name);

// Every byte of a literal, the zero bytes of UTF-16 included.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Each of red, green and blue within the tolerance: for pictures that went through JPEG.
bool coloursClose(QColor a, QColor b, int tolerance);
