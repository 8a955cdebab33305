// SPDX-License-Identifier: LicenseRef-Zahlomat
// The yardsticks for the start-up benchmark: a bare Qt Widgets window of the
// game's size and place, navy, with nothing in it; with "--label" it also
// shows one line of text, the least any window with text pays for its fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(19, 15, 979, 675);
    if (app.arguments().contains(QStringLiteral("--label"))) {
        auto* label = new QLabel(QStringLiteral("Zahlomat"), &window);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        label->setFont(font);
        label->setGeometry(600, 600, 200, 40);
    }
    window.show();
    return app.exec();
}
