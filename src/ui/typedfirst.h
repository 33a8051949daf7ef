#pragma once

class QWidget;

namespace kt::ui {

// Puts a typing box's new text on the screen at once, before the window's
// reactions to it (hints, counters, lit keys, the narrator's requests) add
// their own repaints to the same one: the letter reaches the screen as soon
// as a bare text box would show it, and what the reactions change follows
// in the next repaint, a fraction of a millisecond later. Called first in a
// box's change reaction; a hidden box is left alone.
void showTypedNow(QWidget* box);

} // namespace kt::ui
