// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What the rest of the program asks of the course module: the course window
// frmCourse (at most one).
namespace kt::course {

// Shows the course window, loading it first if needed, where the chosen
// learner's course stopped.
void showCourse();
QWidget* courseWindow(); // null when not loaded
void unload();

} // namespace kt::course
