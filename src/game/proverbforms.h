// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The forms the game derives from one bank entry.
namespace kt::game {

// The six word tiles, in entry order. The entry is cut at its first six
// spaces; when it runs out of spaces before the sixth cut, the missing tiles
// repeat the last token cut (a five-token entry shows its last token twice).
std::array<QString, 6> tiles(const QString& entry);

// What clicking the tiles in order must build: the entry itself, trailing
// space included (each click adds the tile's token and one space).
QString clickAnswer(const QString& entry);

// What typing the sentence must give: trailing spaces removed, then " ." ->
// ".", " ," -> ",", " ?" -> "? ".
QString typedAnswer(const QString& entry);

// Length in units of the typed answer before the " ?" step: what a correctly
// typed sentence adds to the character total.
int characterCount(const QString& entry);

// One line of the wrong-answer list: the answer box's text, "?? * ", then the
// typed answer of the sentence on screen.
QString wrongAnswerEntry(const QString& answerBoxText, const QString& typedAnswer);

} // namespace kt::game
