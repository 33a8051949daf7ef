// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/demoplayer.h"

// The narrated tour of the on-screen keyboard: the digit keys of VNI, the
// letter keys of TELEX, letters with Caps Lock and Shift, the symbol keys,
// the special keys with their fingers, then short examples of Caps Lock,
// Shift, Backspace and the Space bar. A group being introduced blinks.
namespace kt::lessons::demo {

Script overviewDemo(); // played by overviewDemoTimer

} // namespace kt::lessons::demo
