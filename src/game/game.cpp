// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

#include "game/gamewindow.h"
#include "ui/shell.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace kt::game {

namespace {

QPointer<GameWindow>& current()
{
    static QPointer<GameWindow> window;
    return window;
}

// Creates the window and loads it, once.
GameWindow* ensureLoaded()
{
    if (!current()) {
        auto* w = new GameWindow;
        adoptWindow(w);
        current() = w;
        // Once the close reaction has run, the window is gone for the module
        // even before Qt destroys it, so that the next showing loads afresh.
        QObject::connect(w, &GameWindow::unloaded, w, [w] {
            if (current() == w)
                current() = nullptr;
        });
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - w->rect().center());
        w->load();
    }
    return current();
}

} // namespace

void showGame()
{
    if (GameWindow* w = ensureLoaded()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

void unload()
{
    if (GameWindow* w = current())
        w->unload();
}

QWidget* window()
{
    return current();
}

GameWindow* gameWindow()
{
    return current();
}

} // namespace kt::game
