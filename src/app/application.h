// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kt {

// Sets up the program (fonts, the shell, the narrator) and opens its first
// window. Returns the exit code of the event loop.
int runApplication(int argc, char** argv);

} // namespace kt
