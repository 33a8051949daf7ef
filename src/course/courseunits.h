// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/vietcomposer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The units of the course: the base letters, the shapes â ê ô, ă, ơ ư and
// đ, the five tones, then capitals, digits and punctuation. A unit is known
// by its index in the catalogue; a set of units is a bit mask.
namespace kt::course {

enum class UnitKind { Letter, Shape, Tone, Capital, Digit, Punctuation };

using UnitSet = std::uint64_t;

// Every unit the course knows, in a fixed order: "a" ... "z", "â ê ô", "ă",
// "ơ ư", "đ", "sắc", "huyền", "hỏi", "ngã", "nặng", "hoa", "số", "dấu câu".
const QStringList& unitNames();
int unitCount();
// The index of the unit named `name`, or -1.
int unitIndex(const QString& name);
UnitKind unitKind(int unit);
inline UnitSet unitBit(int unit)
{
    return UnitSet(1) << unit;
}

// The keys a unit needs in `method`, as a learner reads them ("6",
// "aa ee oo", "s (sau nguyên âm hoặc cuối từ)").
QString unitKeys(int unit, input::Method method);

// The punctuation the course teaches.
inline const QString kPunctuation = QStringLiteral(",.;:!?");

// One key of a token's plan, with the unit it belongs to.
struct PlannedKey {
    QChar key;
    int unit = -1;
};

// The units `token` needs (a word as it stands in a text: letters, perhaps
// a capital, digits or punctuation); false when it holds anything the course
// does not teach (other letters or marks, other symbols).
bool unitsOf(const QString& token, UnitSet* units);

// The keys a learner presses for `token` in `method`: each letter, its shape
// key right after it, and the tone key at the end of the syllable (the
// built-in layer takes a tone after its vowel too). Empty when the token
// holds anything the course does not teach.
std::vector<PlannedKey> planKeys(const QString& token, input::Method method);
QString plannedText(const std::vector<PlannedKey>& plan);

// Whether the keys of `line` (tokens joined by single spaces) typed through
// the built-in layer in `method` give `line` back.
bool typesBack(const QString& line, input::Method method, input::ToneStyle style = input::ToneStyle::Traditional);

// Whether the character `typed` can still become `wanted` as more keys come
// (the same base letter with some of its marks), so that a half-composed
// letter is not a mistake.
bool canBecome(QChar typed, QChar wanted);

// "VNI" or "TELEX".
QString methodName(input::Method method);

} // namespace kt::course
