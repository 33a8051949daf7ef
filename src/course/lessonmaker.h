// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/courseunits.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The words lessons are made of, and the lesson maker.
namespace kt::course {

// Real words for one method: every word given that is made only of units
// the course teaches and that the built-in layer types back from its keys.
class WordBank {
public:
    struct Entry {
        QString word; // lower case, NFC
        UnitSet units = 0;
        int weight = 1; // the program's own words weigh more
    };

    WordBank() = default;
    // `words`: lower-case words, the program's own first (`ownWords` of
    // them), then the dictionary's.
    WordBank(const QStringList& words, int ownWords, input::Method method,
             input::ToneStyle style = input::ToneStyle::Traditional);

    input::Method method() const { return m_method; }
    input::ToneStyle toneStyle() const { return m_style; }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    input::Method m_method = input::Method::Vni;
    input::ToneStyle m_style = input::ToneStyle::Traditional;
    std::vector<Entry> m_entries;
};

struct Lesson {
    QString text; // the tokens, joined by single spaces
    QStringList tokens;
    int focus = -1; // the unit every token carries (when it can)
};

inline constexpr int kFewestWords = 10;
inline constexpr int kMostWords = 15;

// A lesson of 10 to 15 tokens made only of the units in `inPlay`, each
// carrying `focus` when the bank has such words; capitals, digits and
// punctuation in play are worked in (every token carries the focus one).
// The line types back through the built-in layer in the bank's method; a
// decoration that would not is left out. `seed` picks the words. Empty when
// the bank has no word made of the units in play.
Lesson makeLesson(const WordBank& bank, UnitSet inPlay, int focus, std::uint32_t seed);

} // namespace kt::course
