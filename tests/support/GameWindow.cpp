// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "support/GameWindow.h"

#include <QTest>

GameWindow::GameWindow(std::uint32_t seed, ui::Sound* beeps)
    : window(std::make_unique<app::TZahlomatF>(
        app::Services{beeps ? beeps : &sound, &reporter, {{}, [this] { ++decoded; }}, &clock, &draws}))
{
    attach(*window);
    clock.advance(std::chrono::milliseconds(990));
    draws.random.setSeed(seed);
    window->show();
    window->activateWindow();
    // The activation, the first paint, and the icon and the logos after it.
    if (!QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }, 10000))
        qFatal("the window never got past its first frame");
    if (!Kacheln(0))
        qFatal("the window was not activated");
}

void GameWindow::waitForPhoto()
{
    if (!QTest::qWaitFor([this] { return decoded > 0; }, 10000))
        qFatal("the photo was never decoded");
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void GameWindow::ticks(int n)
{
    for (int i = 0; i < n; ++i) {
        clock.advance(std::chrono::milliseconds(10));
        emit Timer1()->timeout(); // as the timer's wake-up: the due ticks, then the next one planned
    }
}

void GameWindow::answer(const QString& text)
{
    LoesungE()->setText(text);
    QTest::keyClick(LoesungE(), Qt::Key_Return);
}

void GameWindow::enter()
{
    QWidget* target = window->focusWidget();
    QTest::keyClick(target ? target : window.get(), Qt::Key_Return);
}
