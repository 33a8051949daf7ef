// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What the rest of the program asks of the lessons module. The module keeps
// at most one lessons window (frmDM) alive at a time.
namespace kt::lessons {

// Creates the lessons window (running its Load reaction) and shows it; the
// program's start-up does this.
void showAtStartup();
// Shows the window (loading it first if needed) with its lesson menu and
// lesson list set up.
void openLessons();
// Unloads the window if it is loaded (its close reaction runs).
void unload();
// The window, or null when it is not loaded.
QWidget* window();
class LessonsWindow;
LessonsWindow* lessonsWindow();

} // namespace kt::lessons
