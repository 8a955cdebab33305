// SPDX-License-Identifier: LicenseRef-Zahlomat
// The yardsticks for the start-up benchmark: a bare Qt Widgets window of the
// game's size and place, navy, with nothing in it. With "--label" it also
// shows one line of text, the least any window with text pays for its fonts;
// with "--text" it shows, in plain labels, every text of the game's first
// frame in its face, size and style: what that text costs without a control.
// "--read-fonts-ahead" reads the font configuration on a thread while the
// application connects to the display, as the game does on Linux (Windows
// has no font configuration to read).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstring>
#ifdef BARE_WINDOW_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <thread>

namespace {

struct Text {
    const char* family;
    const char* metricTwin;
    int pixels;
    bool bold;
    bool italic;
    const char* caption;
};

// The first frame's texts, one row per font as the game asks for it.
const Text firstFrame[] = {
    {"Times New Roman", "Liberation Serif", 13, false, false, "v 1.3 Morvex"},
    {"Times New Roman", "Liberation Serif", 12, false, false, "Erfolge Versuche"},
    {"Times New Roman", "Liberation Serif", 24, true, false, "0 0"},
    {"Times New Roman", "Liberation Serif", 16, false, false, "neue Aufgabe Check Hilfe Ende"},
    {"Times New Roman", "Liberation Serif", 48, true, true, "* Zahlomat *"},
    {"Times New Roman", "Liberation Serif", 16, true, true, "Haldenau-Ribbacher"},
    {"Arial", "Liberation Sans", 21, false, false,
     "Zahlbereich bis etwa... Tempo: Rechenarten + (Addition) - (Subtraktion) · (Multiplikation) : (Division)"},
    {"Arial", "Liberation Sans", 48, false, false, "200 2"},
    {"Arial", "Liberation Sans", 16, true, false, "?"},
};

void addLabel(QWidget* window, int top, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, window);
    label->setFont(font);
    label->setGeometry(8, top, 960, 60);
}

} // namespace

int main(int argc, char** argv)
{
    std::thread fontconfig;
#ifdef BARE_WINDOW_FONTCONFIG
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strcmp(a, "--read-fonts-ahead") == 0; }))
        fontconfig = std::thread([] { FcInit(); });
#endif
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(19, 15, 979, 675);
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--label"))) {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        addLabel(&window, 600, QStringLiteral("Zahlomat"), font);
    }
    if (arguments.contains(QStringLiteral("--text"))) {
        int top = 8;
        for (const Text& text : firstFrame) {
            QFont font;
            font.setFamilies({QLatin1StringView(text.family), QLatin1StringView(text.metricTwin)});
            font.setPixelSize(text.pixels);
            font.setBold(text.bold);
            font.setItalic(text.italic);
            addLabel(&window, top, QString::fromUtf8(text.caption), font);
            top += text.pixels + 12;
        }
    }
    window.show();
    const int exitCode = app.exec();
    if (fontconfig.joinable())
        fontconfig.join();
    return exitCode;
}
