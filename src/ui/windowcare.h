// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window of the program gets when it is first shown, whichever
// window it is: it fits the screen, a resizable window comes back at the size
// the learner left it, and every named widget has a name for screen readers.
//
// Fitting: a window whose design size (with its frame) does not fit the
// available area of its screen (a small screen, a large scale factor) is
// made smaller by one whole percentage for both directions; its widgets
// follow through the proportional window scaling (resizeforms) and its fonts
// shrink by the same percentage, so no caption is cut. The window is then
// placed fully inside the available area: centred when it was made smaller,
// else moved no further than needed.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace kt::windowcare {

// ---- Plain rules ----------------------------------------------------------

// The whole percentage (at most 100) by which a window of size `frame` must
// shrink to fit `available`. Never below MinimumPercent. (A framed window's
// inside shrinks, its frame does not: fitToScreen asks with the inside and
// the area less the frame.)
inline constexpr int MinimumPercent = 40;
int fitPercent(QSize frame, QSize available);
// `frame` moved to lie fully inside `available`; a frame larger than the
// area is put at its top left.
QRect placeInside(QRect frame, QRect available);
// A font size scaled by a percentage, down to the quarter point.
double scaledPointSize(double designPoints, int percent);

// ---- On widgets -----------------------------------------------------------

// Scales the fonts of `window` and of its widgets that carry their own font
// to `percent` of their design size (remembered at the first call; 100
// restores them). Cheap when the percentage has not changed. Widgets exempt
// from the window scaling (tag "Resize=N") keep their fonts. Below 100 %, a
// button or one-line label whose caption would still not fit takes a
// smaller font (down to 70 % of the scaled one).
void scaleFonts(QWidget* window, int percent);
// The percentage the fonts of `window` are scaled to now (100 at design).
int fontPercent(const QWidget* window);

// The margins the window system adds around `window` (the title bar and
// edges); a likely guess before the window was first shown with a frame.
QMargins frameMargins(const QWidget* window);

// Fits `window` to the available area of its screen (see above).
void fitToScreen(QWidget* window);

// Whether the window system has framed `window` yet (its frame is known).
bool frameKnown(const QWidget* window);
// The outer rectangle of `window`: its frame when known, else its inside
// grown by `margins`.
QRect outerRect(const QWidget* window, QMargins margins);
// Places `window` so that its outer rectangle, the inside grown by
// `margins` (the frame to come, for a window not framed yet), is `frame`.
void placeFrame(QWidget* window, QRect frame, QMargins margins);
// Moves a framed window whose frame reaches off the available area of its
// screen back onto it.
void keepFrameOnScreen(QWidget* window);

// Gives every named widget of `window` (and the window itself) without an
// accessible name one: its caption, else its tool tip, else its window
// title, else its objectName.
void nameForScreenReaders(QWidget* window);

// Installs the care for every top-level window of the program (objectName
// beginning with "frm"): at its first showing, the kept size (resizable
// windows), the fit, the screen-reader names; once the window system's
// frame is known, the frame kept on the screen; when it is hidden, its size
// is kept.
void install();

} // namespace kt::windowcare
