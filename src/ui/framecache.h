// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace kt::ui {

// Draws the sunken panel of a text box from a pixmap rendered once per size,
// state, palette and pixel ratio, in place of stroking and filling its
// antialiased outline on every repaint: a typing box is repainted on every
// keystroke, and the outline costs more than the text in it. The panel looks
// exactly as the application's style draws it; everything else is left to
// that style.
void cachePanels(QWidget* textBox);

// How many panels were rendered so far (for tests).
int panelsDrawn();

} // namespace kt::ui
