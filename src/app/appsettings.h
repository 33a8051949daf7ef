// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kt::input {
class InputState;
}

namespace kt {

// The input layer's switches kept between runs: `state` takes the kept
// values now, and every later change of it is kept.
void keepInputSettings(input::InputState* state);

// Whether the narrator is on (kept; on by default), and switching it.
bool narratorOn();
void setNarratorOn(bool on);

// Makes the program's narrators the character narrator behind the on/off
// switch: while the switch is off they neither show nor speak.
void installSwitchableNarrator();

// Adds the program's own entries to the input indicator's menu (the
// narrator switch).
void extendIndicatorMenu();

} // namespace kt
