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

// Has every thread allocate from the program's one heap. The C library gives
// a thread that allocates while another does a heap of its own, and keeps
// that heap's freed pages once the thread's work is done (the narrator's
// voice reading the service's list of voices, the store's pages); the one
// heap's are handed back by a give-back. Our threads allocate little once
// started, so sharing costs them nothing to speak of. Called first thing,
// before any thread is started.
void shareOneHeap();

// How many give-backs were done so far (for tests).
int freedMemoryGiveBacks();

} // namespace kt
