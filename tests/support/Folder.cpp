// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "support/Folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <utility>

#include "runtime/Files.h"
#include "tools/JpegWriter.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

TempFolder::TempFolder()
    : before_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

TempFolder::~TempFolder()
{
    // The old folder is current again before dir_, destroyed after this body, removes the
    // temporary one.
    QDir::setCurrent(before_);
}

void TempFolder::file(const QByteArray& name, const QByteArray& contents) const
{
    QFile f(runtime::fileNameText(name));
    // A short write, or the -1 of a failed one, differs from the size and ends the run too.
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        qFatal("cannot write the fixture %s", name.constData());
}

void TempFolder::photo(const QByteArray& name, int width, int height, QColor colour) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    if (!tools::writeJpeg(image, name))
        qFatal("cannot write the photo %s", name.constData());
}

void TempFolder::logos() const
{
    const std::pair<const char*, QColor> logos[] = {{"quox.bmp", logoColour1}, {"quoxx.bmp", logoColour2}};
    for (const auto& [name, colour] : logos) {
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(colour);
        logo.save(QString::fromLatin1(name), "BMP");
    }
}

bool makeFifo(const char* name)
{
#ifdef Q_OS_UNIX
    // mkfifo also fails when the name already exists, so a test needs a fresh name in its folder.
    // Mode 0600 lets the owner read and write.
    return mkfifo(name, 0600) == 0;
#else
    Q_UNUSED(name);
    return false;
#endif
}

bool coloursClose(QColor a, QColor b, int tolerance)
{
    // The bound is inclusive and holds per channel: with tolerance 10, a red of 30 matches 40 but
    // not 41.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}
