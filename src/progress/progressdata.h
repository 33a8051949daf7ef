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
    QString mark;   // "hỏi", "ơ ư", ...
    QString method; // "VNI", "TELEX"
    int occurrences = 0;
    int extraKeys = 0;
    double extraKeysEach = 0; // per occurrence
    double extraMsEach = 0;   // per occurrence, never below 0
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

// A value axis from 0 to top in `intervals` equal steps, each step a round
// number (1, 2, 2.5, 4 or 5 times a power of ten, 2.5 only from 25 up), so
// that every label is a whole number. Four or five intervals, so that the
// accuracy axis beside it (0 to 100) falls on the same grid lines.
struct ValueScale {
    double top = 0;
    int intervals = 0;
};
ValueScale roundScale(double highest);

// A time axis over whole days: from the midnight before the first point to a
// midnight after the last, with a tick every day, two days, week, ... (at
// most eight ticks, all on midnights).
struct DayScale {
    qint64 fromMs = 0;
    qint64 toMs = 0;
    int ticks = 2;
};
DayScale dayScale(qint64 firstMs, qint64 lastMs);

// "VniBai1.txt · Trung Bình"
QString exerciseLabel(const QString& file, int level);

// What a point of the speed chart says on hover: its session, day or week
// (period 0, 1, 2), the mean speed and accuracy, the sentences.
QString speedPointTip(const store::SpeedPoint& point, int period);

} // namespace kt::progress
