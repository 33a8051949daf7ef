// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kt {

// The C library keeps the memory the program frees for its next requests,
// and a freed block in the middle of the heap stays counted against the
// program until it is handed back. Whoever has just let go of a large part
// (kept pictures, a closed window) asks for a give-back; it happens on the
// thread of the event loop once no further request came for two seconds, so
// that a run of releases (an animation ending, then its balloon) is handed
// back in one go. Any thread may ask.
void giveBackFreedMemorySoon();

// Hands freed memory back to the system now (with glibc; elsewhere the C
// library does as it does).
void giveBackFreedMemory();

// How many give-backs were done so far (for tests).
int freedMemoryGiveBacks();

} // namespace kt
