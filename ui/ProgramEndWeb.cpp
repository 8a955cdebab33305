// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ProgramEnd.h"

#include <QGuiApplication>
#include <emscripten/val.h>

namespace ui {

// The page's ended() puts its end screen in the window's place; the module
// stays until the page is left or reloaded for a new game.
void endAfterTheLastWindow(QGuiApplication& application)
{
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] {
        const emscripten::val page = emscripten::val::global("zahlomatPage");
        if (!page.isUndefined())
            page.call<void>("ended");
    });
}

} // namespace ui
