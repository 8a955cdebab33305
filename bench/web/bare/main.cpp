// SPDX-License-Identifier: LicenseRef-Zahlomat
// The bare Qt Widgets program the browser's benchmark weighs the game
// against: a label, a line edit and a button in a window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(979, 675);
    auto* label = new QLabel(QStringLiteral("Zahlbereich bis etwa..."), &window);
    label->setGeometry(16, 24, 209, 24);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(16, 56, 169, 57);
    auto* button = new QPushButton(QStringLiteral("neue Aufgabe"), &window);
    button->setGeometry(24, 328, 113, 49);
    window.show();
    return app.exec();
}
