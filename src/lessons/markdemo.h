// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/demoplayer.h"

// The VNI and TELEX demonstrations: the narrator introduces the method and
// its mark keys, then "Ðánh máy tiếng Việt" is typed twice on the on-screen
// keyboard, first with each mark right after its vowel, then with the marks
// after the word; every keystroke lights its key, shows its finger, grows the
// text under the keyboard and is named.
namespace kt::lessons::demo {

Script vniDemo();   // played by vniDemoTimer
Script telexDemo(); // played by telexDemoTimer

} // namespace kt::lessons::demo
