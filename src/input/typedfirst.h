// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kt::input {

// Puts a typing box's new text on the screen at once, before the window's
// reactions to it (hints, counters, lit keys, the narrator's requests) add
// their own repaints to the same one: the letter reaches the screen as soon
// as a bare text box would show it, and what the reactions change follows
// in the next repaint, a fraction of a millisecond later. Called first in a
// box's change reaction. A hidden box is left alone, and so is a key that
// the built-in layer applies in steps (a VNI box's back-over and retyped
// letter): the window has reacted to its first steps before the last, and
// the screen never shows a step's reactions beside the key's final text.
void showTypedNow(QWidget* box);

} // namespace kt::input
