// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The application object. Handlers catch their own failures (runGuarded);
// notify() is the backstop for anything that still escapes an event.
#include <QApplication>

namespace ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The executable's file name without its folder and without everything from
// its first full stop on, first letter upper case, the rest lower case.
QString applicationTitle(const QString& executablePath);

} // namespace ui
