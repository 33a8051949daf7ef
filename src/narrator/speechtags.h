// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt {

// A narrator text split into what the voice says and what the balloon shows.
struct SpeechText {
    QString spoken;
    QString shown;
    bool operator==(const SpeechText&) const = default;
};

// Handles the speech tags of a Speak text:
//  - \Emp\ (any case) stresses the next word: removed from both texts;
//  - \Map="spoken"="shown"\ says the first part and shows the second;
//    \Map="text"\ and \Map=text\ use the text for both;
//  - the other voice tags (\Pau=n\, \Spd=n\, \Pit=n\, \Vol=n\, \Rst\, \Chr=..\,
//    \Ctx=..\, \Lst\, \Mrk=n\) are removed;
//  - "\\" stands for one backslash; a backslash that opens no complete tag
//    is kept as it is.
// A tag separates words: where a word follows it directly, a space is put.
// Both results are trimmed.
SpeechText parseSpeechTags(const QString& text);

} // namespace kt
