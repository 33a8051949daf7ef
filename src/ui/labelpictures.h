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

} // namespace kt::ui
