// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt::exercises {

// One line of an exercise file, cut into its parts:
//   LLLsentence~vni hint§telex hint
// The first three characters are the line's label and never part of the
// sentence.
struct ExerciseLine {
    QString body;             // the line from its fourth character on
    bool hasSentence = false; // a "~" splits the body
    QString sentence;         // before the first "~" (empty when there is none)
    QString hints;            // after the first "~"; the whole body when there is none
    bool hasVniHint = false;  // a "§" splits the hints
    QString vniHint;          // before the first "§" of the hints (empty when there is none)
    QString telexHint;        // after the first "§"; the whole hint part when there is none
};

// Cuts a line. Lines shorter than the label give an empty body. A line
// without "~" has no sentence of its own; a hint part without "§" has no
// VNI hint of its own. Callers keep what they showed before in those cases.
ExerciseLine parseExerciseLine(const QString& line);

// The label shown at the start of a list item: the first three characters.
QString lineLabel(const QString& line);

} // namespace kt::exercises
