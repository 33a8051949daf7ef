// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPlainTextEdit;
class QString;

namespace kt::ui {

// Puts `text` into a read-only text box as setPlainText does (cursor at the
// start, view at the top), from a document kept for each of the last few
// texts: a text shown before comes back without being shaped and laid out
// again. A box that shows one of a handful of texts in turn, one per
// keystroke, spends most of that keystroke laying its text out otherwise.
// The box's view of a kept text is painted from a picture taken the first time
// it was painted, as long as nothing it depends on (size, scroll, palette,
// font, selection) changed. The kept documents belong to the box; a text the
// box already shows is left as it is.
void showPlainText(QPlainTextEdit* box, const QString& text);

} // namespace kt::ui
