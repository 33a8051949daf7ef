// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisefiles/exerciseline.h"

namespace kt::exercises {

namespace {
const QChar kSentenceEnd = u'~';
const QChar kHintSeparator = QChar(0x00A7); // §
constexpr int kLabelLength = 3;
} // namespace

ExerciseLine parseExerciseLine(const QString& line)
{
    ExerciseLine result;
    // mid on a line shorter than three characters gives an empty body.
    result.body = line.mid(kLabelLength);

    // Only the first "~" splits the body; later ones stay in the hints.
    const qsizetype tilde = result.body.indexOf(kSentenceEnd);
    result.hasSentence = tilde >= 0;
    if (result.hasSentence) {
        result.sentence = result.body.left(tilde);
        result.hints = result.body.mid(tilde + 1);
    } else {
        result.hints = result.body;
    }

    // "§" is searched only in the hints, so one in the sentence splits nothing. "01 ab~x§y" gives
    // sentence "ab", VNI hint "x" and TELEX hint "y".
    const qsizetype section = result.hints.indexOf(kHintSeparator);
    result.hasVniHint = section >= 0;
    if (result.hasVniHint) {
        result.vniHint = result.hints.left(section);
        result.telexHint = result.hints.mid(section + 1);
    } else {
        result.telexHint = result.hints;
    }
    return result;
}

QString lineLabel(const QString& line)
{
    return line.left(kLabelLength);
}

} // namespace kt::exercises
