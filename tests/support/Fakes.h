#pragma once
// Test doubles for the window's services, and a fixture that builds the
// window offscreen with a seeded generator and the clock stopped, so that a
// test drives every tick itself.
#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/TZahlomatF.h"

class RecordingSound : public ui::Sound {
public:
    void MessageBeep(ui::Beep type) override { beeps.push_back(type); }
    std::vector<ui::Beep> beeps;
};

class RecordingReporter : public ui::ErrorReporter {
public:
    void report(const QString& message) override { messages << message; }
    QStringList messages;
};

// A temporary folder that is the current folder while the object lives.
class Ordner {
public:
    Ordner();
    ~Ordner();
    void datei(const QByteArray& name, const QByteArray& inhalt) const;
    void foto(const QByteArray& name, int breite = 64, int hoehe = 48, QColor farbe = QColor(30, 160, 90)) const;
    void logos() const;

private:
    QTemporaryDir dir_;
    QString vorher_;
};

// Each of red, green and blue within the tolerance: for pictures that went through JPEG.
bool farbeNahe(QColor a, QColor b, int toleranz);

struct Fenster {
    explicit Fenster(std::uint32_t seed = 1);
    TZahlomatF* operator->() { return window.get(); }
    TZahlomatF& operator*() { return *window; }

    void ticks(int n);
    // Types the answer and presses Enter in the answer field.
    void antworten(const QString& text);
    // Presses Enter where the keyboard focus is, as the user would.
    void enter();
    QWidget* fokus() const { return window->focusWidget(); }

    RecordingSound sound;
    RecordingReporter reporter;
    std::unique_ptr<TZahlomatF> window;
};
