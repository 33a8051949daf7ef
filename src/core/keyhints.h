// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt {

// The keys a learner presses to type a Vietnamese sentence with a Vietnamese
// input method, written as plain ASCII. Every marked letter is typed as its
// base letter followed by its mark keys: first the vowel mark (circumflex,
// horn or breve, or the bar of đ), then the tone. The input is Unicode text,
// precomposed or decomposed.
//
//   VNI:   ấ -> a61, ừ -> u72, ă -> a8, đ -> d9, Ế -> E61
//   TELEX: ấ -> aas, ừ -> uwf, ă -> aw, đ -> dd, Ế -> EEs
//
// A plain character that the method would take as a mark key where it stands
// (a digit right after a letter in VNI; s f r x j z w after a vowel of the
// same word, or a second plain a e o d in TELEX) is typed twice, which is how
// both methods give the plain character back.
// Characters outside Vietnamese (other accented letters, symbols) pass
// through unchanged.
QString vniKeystrokes(const QString& unicodeSentence);
QString telexKeystrokes(const QString& unicodeSentence);

} // namespace kt
