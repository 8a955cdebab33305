// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ProgramEnd.h"

#include <QApplication>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace ui {

namespace {

// What the page calls to end a running game before it starts another (with
// the child's own photos): the window closes as "Ende" closes it.
void endTheGame()
{
    QApplication::closeAllWindows();
}

} // namespace

// The page's ended() puts its end screen in the window's place, or starts
// the game it ended this one for; the module stays until the page is left
// or reloaded.
void endAfterTheLastWindow(QGuiApplication& application)
{
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, [] {
        const emscripten::val page = emscripten::val::global("zahlomatPage");
        if (!page.isUndefined())
            page.call<void>("ended");
    });
}

} // namespace ui

EMSCRIPTEN_BINDINGS(zahlomat_program_end)
{
    emscripten::function("endTheGame", &ui::endTheGame);
}
