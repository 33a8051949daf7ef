// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/keyanalysis.h"
#include "store/progressstore.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// How much each mark and key costs a learner, from the sentences they typed.
namespace kt::drills {

struct Weakness {
    QString method;    // "VNI" or "TELEX"
    int sentences = 0; // sentences of the method that went in
    int sessions = 0;
    // Per mark: extra keys per occurrence (a pause as long as the learner's
    // pace for one key counts as one key), recent sessions weighing more,
    // drawn toward the mean of all marks while there is little to go on.
    std::array<double, store::MarkCount> markCost{};
    std::array<double, store::MarkCount> markSeen{}; // weighted occurrences
    double meanMarkCost = 0;
    // Per key (store::keyOfCode): the share of its strokes that had to be
    // struck again, drawn toward the mean the same way.
    std::map<int, double> keyMiss;
    std::map<int, double> keySeen; // weighted strokes
    double meanKeyMiss = 0;

    bool known() const { return sentences > 0; }
    // Marks that cost clearly more than the rest, the costliest first (at
    // most `count`).
    std::vector<store::Mark> weakMarks(int count = 3) const;
    // Letter and digit keys missed clearly more often than the rest.
    std::vector<int> weakKeys(int count = 2) const;
};

// Sessions are the program runs the sentences were typed in; the newest
// weighs 1 and each older one less, halving every `halfLife` sessions.
// Only sentences typed with `method` count.
Weakness assessWeakness(const std::vector<store::TypedSentence>& history, const QString& method, double halfLife = 4.0);

} // namespace kt::drills
