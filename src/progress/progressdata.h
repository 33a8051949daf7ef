// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/progressstore.h"

#include <QString>

#include <map>
#include <vector>

// What the progress window shows, worked out from the store's answers
// without a window.
namespace kt::progress {

// One line of the marks table: a mark with one method.
struct MarkRow {
    QString mark;          // "hỏi", "ơ ư", ...
    QString method;        // "VNI", "TELEX"
    int occurrences = 0;
    int extraKeys = 0;
    double extraKeysEach = 0;   // per occurrence
    double extraMsEach = 0;     // per occurrence, never below 0
};

// The marks in their fixed order (tones, then shapes), VNI before TELEX;
// marks never typed are left out.
std::vector<MarkRow> markRows(const std::vector<store::MarkTotal>& totals);

// Misses and strikes by on-screen key index, all methods together.
struct KeyCounts {
    std::map<int, int> missed;
    std::map<int, int> struck;
};
KeyCounts keyCounts(const std::vector<store::KeyTotal>& totals);

// "VniBai1.txt · Trung Bình"
QString exerciseLabel(const QString& file, int level);

// What a point of the speed chart says on hover: its session, day or week
// (period 0, 1, 2), the mean speed and accuracy, the sentences.
QString speedPointTip(const store::SpeedPoint& point, int period);

} // namespace kt::progress
