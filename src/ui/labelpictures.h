// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;

namespace kt::ui {

// Paints a label from a picture of its text, taken the first time it showed
// that text at that size, font, palette and pixel ratio. For a large
// wrapped caption lying over or under a typing box: every keystroke
// repaints the box, and with it the parts of the caption that overlap it,
// whose wrapped text costs more to lay out and draw than the box itself.
// A label whose text can be selected or followed as a link is painted as
// usual.
void keepLabelPictures(QLabel* label);

// Paints a label that shows its picture stretched over it (a window's
// backdrop) band by band, as Qt's own label would paint it but without
// handing the drawing to other threads (see core/banddraw.h): the small
// repaints a keystroke asks for over a backdrop stay on the GUI thread. A
// label with a frame, a text or no stretched picture is painted as usual.
void paintPictureInBands(QLabel* label);

} // namespace kt::ui
