/*
 * Builds the temporary folder that tests write into and the window fixture that they drive by
 * hand. Ordner makes its folder the current one, so the relative names given to datei, foto and
 * logos land there until it is destroyed. Fenster stops the window's timer and seeds its generator
 * before showing it; ticks then calls the timer's handler directly, while answers arrive as key
 * events. A fixture that cannot be written, or a window not activated, ends in qFatal.
 */
#include "support/Fakes.h"

#include <QDir>
#include <cstdlib>
#include <QFile>
#include <QTest>

#include "tools/JpegWriter.h"

Ordner::Ordner()
    : vorher_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

Ordner::~Ordner()
{
    // Leaves the folder first: dir_ is destroyed after this body and removes it.
    QDir::setCurrent(vorher_);
}

void Ordner::datei(const QByteArray& name, const QByteArray& inhalt) const
{
    QFile f(QFile::decodeName(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write the fixture %s", name.constData());
}

void Ordner::foto(const QByteArray& name, int breite, int hoehe, QColor farbe) const
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    if (!tools::jpegSchreiben(bild, name))
        qFatal("cannot write the photo %s", name.constData());
}

void Ordner::logos() const
{
    for (const char* name : {"quox.bmp", "quoxx.bmp"}) {
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(Qt::red);
        logo.save(QString::fromLatin1(name), "BMP");
    }
}

bool farbeNahe(QColor a, QColor b, int toleranz)
{
    return std::abs(a.red() - b.red()) <= toleranz && std::abs(a.green() - b.green()) <= toleranz
           && std::abs(a.blue() - b.blue()) <= toleranz;
}

Fenster::Fenster(std::uint32_t seed)
    : window(std::make_unique<TZahlomatF>(Dienste{&sound, &reporter}))
{
    window->Timer1->setEnabled(false);
    window->Zufall.setSeed(seed);
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    if (!window->Kacheln[0])
        qFatal("the window was not activated");
}

void Fenster::ticks(int n)
{
    for (int i = 0; i < n; ++i)
        window->Timer1Timer(window->Timer1);
}

void Fenster::antworten(const QString& text)
{
    window->LoesungE->setText(text);
    QTest::keyClick(window->LoesungE, Qt::Key_Return);
}

void Fenster::enter()
{
    // With no focus widget the key goes to the window itself.
    QWidget* target = window->focusWidget();
    QTest::keyClick(target ? target : window.get(), Qt::Key_Return);
}
