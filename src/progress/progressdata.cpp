// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progressdata.h"

#include "progress/keyheatmap.h"
#include "progress/progresstexts.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>

namespace kt::progress {

// Turns the store's raw totals into what the progress window shows: rows for the marks table,
// per-key counts for the heat map, round value and day axes for the speed chart, and the labels
// and hover tips of exercises and chart points. Each function keeps no state and touches no
// widget, taking store records in and returning plain values, so the window calls them on every
// reload and hands the results straight to its tables and chart.
std::vector<MarkRow> markRows(const std::vector<store::MarkTotal>& totals)
{
    std::vector<MarkRow> rows;
    // The nested loops fix the order (mark by mark, VNI before TELEX) whatever order the store
    // returns; a total of another method never gets a row, and skipping zero occurrences also
    // keeps the divisions below from dividing by zero.
    for (int m = 0; m < store::MarkCount; ++m) {
        for (const char* method : {"VNI", "TELEX"}) {
            for (const store::MarkTotal& t : totals) {
                if (int(t.mark) != m || t.method != QLatin1String(method) || t.occurrences <= 0)
                    continue;
                MarkRow r;
                r.mark = store::markName(t.mark);
                r.method = t.method;
                r.occurrences = t.occurrences;
                r.extraKeys = t.extraKeys;
                r.extraKeysEach = double(t.extraKeys) / t.occurrences;
                // Extra time can be negative when a marked word was typed faster than usual, and
                // then counts as 0: extraMs -300 over 3 occurrences gives -100, shown as 0.
                r.extraMsEach = std::max(0.0, double(t.extraMs) / t.occurrences);
                rows.push_back(r);
            }
        }
    }
    return rows;
}

KeyCounts keyCounts(const std::vector<store::KeyTotal>& totals)
{
    KeyCounts c;
    for (const store::KeyTotal& t : totals) {
        // Keys with no on-screen index (-1 or below) are dropped; repeated keys add up.
        const int index = keyIndexOf(t.key);
        if (index < 0)
            continue;
        c.struck[index] += t.struck;
        // A key never missed gets no entry in missed, though every shown key gets one in struck.
        if (t.missed > 0)
            c.missed[index] += t.missed;
    }
    return c;
}

QString exerciseLabel(const QString& file, int level)
{
    return QStringLiteral("%1 · %2").arg(file, texts::levelName(level));
}

ValueScale roundScale(double highest)
{
    // A little room above the highest point, and never less than 10.
    const double wanted = std::max(10.0, highest * 1.05);
    // Of the two interval counts, the one with the lower top wins, and on a tie four stays. E.g.
    // highest 83: wanted 87.15; four intervals give rough 21.8 and step 25 (top 100), five give
    // step 20 (also 100), so {100, 4}. Highest 0: four give step 4 (top 16), five give step 2 (top
    // 10), so {10, 5}.
    ValueScale best{0, 0};
    for (int intervals : {4, 5}) {
        const double rough = wanted / intervals;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        for (double factor : {1.0, 2.0, 2.5, 4.0, 5.0, 10.0}) {
            const double step = factor * power;
            // A step of 2.5 below 25 would give labels with a fraction, so it is passed over.
            if (step < rough || (factor == 2.5 && step < 25))
                continue;
            if (best.intervals == 0 || step * intervals < best.top)
                best = {step * intervals, intervals};
            // The first factor that fits is the smallest for this count; factor 10 always fits.
            break;
        }
    }
    return best;
}

DayScale dayScale(qint64 firstMs, qint64 lastMs)
{
    const QDate firstDay = QDateTime::fromMSecsSinceEpoch(firstMs).date();
    // A last point before the first is taken as the first, so the range is at least one day.
    const QDate lastDay = QDateTime::fromMSecsSinceEpoch(std::max(firstMs, lastMs)).date();
    const qint64 days = firstDay.daysTo(lastDay) + 1;
    static constexpr std::array<qint64, 8> steps{1, 2, 7, 14, 28, 56, 91, 182};
    qint64 step = steps.back();
    // Takes the smallest step that covers the days in at most seven intervals; ten days give step
    // 2, five intervals, six ticks. Past 182 × 7 days the 182-day step is kept and the ticks
    // exceed eight.
    for (qint64 s : steps) {
        if ((days + s - 1) / s <= 7) {
            step = s;
            break;
        }
    }
    const qint64 intervals = std::max<qint64>(1, (days + step - 1) / step);
    DayScale scale;
    scale.fromMs = firstDay.startOfDay().toMSecsSinceEpoch();
    scale.toMs = firstDay.addDays(intervals * step).startOfDay().toMSecsSinceEpoch();
    scale.ticks = int(intervals) + 1;
    return scale;
}

QString speedPointTip(const store::SpeedPoint& point, int period)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(point.startMs);
    QString when;
    switch (period) {
    case 0:
        when = QStringLiteral("Buổi tập %1").arg(at.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
        break;
    case 1:
        when = QStringLiteral("Ngày %1").arg(at.toString(QStringLiteral("dd/MM/yyyy")));
        break;
    default: {
        // dayOfWeek runs from 1 (Monday) to 7, so a Sunday goes back six days.
        const QDate monday = at.date().addDays(1 - at.date().dayOfWeek());
        when = QStringLiteral("Tuần từ %1").arg(monday.toString(QStringLiteral("dd/MM/yyyy")));
        break;
    }
    }
    return texts::chartPointTip(when, point.speed, point.accuracy, point.count);
}

} // namespace kt::progress
