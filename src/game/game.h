// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What the rest of the program asks of the game module. The module keeps at
// most one game window (frmExtr) alive at a time.
namespace kt::game {

class GameWindow;

// Shows the game window centred on the screen, loading it first (and running
// its Load reaction) if it is not loaded.
void showGame();
// Unloads the window if it is loaded (its close reaction runs).
void unload();
// The window, or null when it is not loaded.
QWidget* window();
GameWindow* gameWindow();

} // namespace kt::game
