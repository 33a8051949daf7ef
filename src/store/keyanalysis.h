// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/records.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// What a finished sentence's key stream says about the marks and keys that
// cost the learner: plain code over a sentence, its method and its keys.
namespace kt::store {

// The marks of Vietnamese letters: the five tones, then the shapes.
enum class Mark { Sac, Huyen, Hoi, Nga, Nang, Circumflex, Breve, Horn, Bar };
inline constexpr int MarkCount = 9;
// "sắc", "huyền", "hỏi", "ngã", "nặng", "â ê ô", "ă", "ơ ư", "đ".
QString markName(Mark mark);
// The marks in a syllable, each once, in the order above.
std::vector<Mark> marksOf(const QString& syllable);

struct MarkCost {
    int occurrences = 0; // syllables that carry the mark
    int extraKeys = 0;   // keys beyond the required ones, in those syllables
    int extraMs = 0;     // time beyond the learner's pace for their keys,
                         // summed over the syllables; never below 0
};

struct SentenceAnalysis {
    std::array<MarkCost, MarkCount> marks{};
    // By key character (letters in lower case): keys struck and keys that
    // had to be struck again after a Backspace (missed).
    std::map<int, int> struck;
    std::map<int, int> missed;
};

// The required keys of each word of `sentence` (Unicode) with the method
// ("VNI" or "TELEX"), counting the Space after every word but the last.
std::vector<int> requiredKeysPerWord(const QString& sentence, const QString& method);

// Splits the sentence into words as the key stream numbers them and sets,
// for every word, the keys typed while the caret was in it against the keys
// it requires, and the time between keys spent in it against the learner's
// own pace on words without marks (or, when every word carries one, the
// whole sentence's pace). Each mark of a word is charged the word's extra
// keys and time; a word typed faster than the pace costs no time (0, not
// less).
SentenceAnalysis analyseSentence(const QString& sentence, const QString& method, const KeyStreamData& keys);

// The key a character is typed with, as the heat map counts it: letters in
// lower case, everything else as it is.
int keyOfCode(int code);

} // namespace kt::store
