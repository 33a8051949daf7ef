// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/classdata.h"

#include "progress/csvexport.h"
#include "progress/progresstexts.h"
#include "store/keyanalysis.h"

#include <algorithm>
#include <array>

namespace kt::progress {

namespace {

struct Costs {
    std::array<store::MarkCost, store::MarkCount> marks{};
    std::map<int, int> struck;
    std::map<int, int> missed;

    // Adds one sentence's per-mark occurrences and extra keys, and its per-key struck and missed
    // counts, into these totals.
    void add(const store::SentenceAnalysis& a)
    {
        for (int m = 0; m < store::MarkCount; ++m) {
            marks[std::size_t(m)].occurrences += a.marks[std::size_t(m)].occurrences;
            marks[std::size_t(m)].extraKeys += a.marks[std::size_t(m)].extraKeys;
        }
        for (const auto& [key, n] : a.struck)
            struck[key] += n;
        for (const auto& [key, n] : a.missed)
            missed[key] += n;
    }

    // Marks with extra keys, the most each time first.
    std::vector<ClassMark> worstMarks() const
    {
        // Only marks that were seen and also cost extra keys are listed; e.g. 6 extra keys over 4
        // occurrences gives 1.5 each. The stable sort keeps mark order among equal rates.
        std::vector<ClassMark> out;
        for (int m = 0; m < store::MarkCount; ++m) {
            const store::MarkCost& c = marks[std::size_t(m)];
            if (c.occurrences > 0 && c.extraKeys > 0)
                out.push_back({store::markName(store::Mark(m)), c.occurrences, double(c.extraKeys) / c.occurrences});
        }
        std::stable_sort(out.begin(), out.end(),
                         [](const ClassMark& a, const ClassMark& b) { return a.extraKeysEach > b.extraKeysEach; });
        return out;
    }

    // Rates each key as missed over struck; e.g. 3 missed of 10 struck gives 0.3. A key never
    // struck is skipped, and ties keep the map's ascending key order. Each key number is taken as
    // one Unicode code point, and at most `count` keys are joined with commas.
    QString worstKeys(int count) const
    {
        std::vector<std::pair<double, int>> rates;
        for (const auto& [key, n] : missed) {
            const auto s = struck.find(key);
            if (n > 0 && s != struck.end() && s->second > 0)
                rates.push_back({double(n) / s->second, key});
        }
        std::stable_sort(rates.begin(), rates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QStringList keys;
        for (int i = 0; i < int(rates.size()) && i < count; ++i) {
            const char32_t key = char32_t(rates[std::size_t(i)].second);
            keys << QString::fromUcs4(&key, 1);
        }
        return keys.join(QStringLiteral(", "));
    }
};

// A time of zero or less gives an empty field.
QString dayAndTime(qint64 ms)
{
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QString();
}

} // namespace

ClassView classView(const std::vector<classroom::LearnerActivity>& activity,
                    const std::map<QString, std::vector<classroom::RecentSentence>>& recent)
{
    ClassView view;
    Costs whole;
    // Each learner's sentences count both in their own totals and in the class's. A sentence whose
    // key stream fails to decode is left out of both. A learner with no recent sentences gets
    // empty weak marks and keys.
    for (const classroom::LearnerActivity& a : activity) {
        ClassRow row{a.login, a.weekCount, a.weekSpeed, a.weekAccuracy, {}, {}, a.lastMs};
        Costs own;
        const auto it = recent.find(a.login);
        if (it != recent.end()) {
            for (const classroom::RecentSentence& r : it->second) {
                store::KeyStreamData keys;
                if (!store::decodeKeys(r.keys, &keys))
                    continue;
                const store::SentenceAnalysis analysis = store::analyseSentence(r.sentence, r.method, keys);
                own.add(analysis);
                whole.add(analysis);
            }
        }
        // Keeps at most the two worst marks.
        QStringList marks;
        for (const ClassMark& m : own.worstMarks()) {
            if (marks.size() < 2)
                marks << m.mark;
        }
        row.weakMarks = marks.join(QStringLiteral(", "));
        row.weakKeys = own.worstKeys(3);
        view.rows.push_back(row);
    }
    std::sort(view.rows.begin(), view.rows.end(),
              [](const ClassRow& a, const ClassRow& b) { return a.login < b.login; });
    view.marks = whole.worstMarks();
    return view;
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday steps back 3 days and a Sunday
// 6.
qint64 weekStartMs(const QDateTime& now)
{
    const QDate monday = now.date().addDays(1 - now.date().dayOfWeek());
    return QDateTime(monday, QTime(0, 0)).toMSecsSinceEpoch();
}

QString classCsv(const ClassView& view)
{
    const QStringList header = {
        QStringLiteral("Học viên"),      QStringLiteral("Bài trong tuần"), QStringLiteral("Tốc độ (cú gõ/phút)"),
        QStringLiteral("Chính xác (%)"), QStringLiteral("Dấu yếu nhất"),   QStringLiteral("Phím yếu nhất"),
        QStringLiteral("Lần tập cuối")};
    const auto line = [](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields)
            out << csvField(f.trimmed());
        return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    };
    QString csv = line(header);
    // Speed is rounded to a whole number and accuracy keeps one decimal. A learner who never
    // practised gets an empty last-time field.
    for (const ClassRow& r : view.rows)
        csv += line({r.login, QString::number(r.lessonsThisWeek), QString::number(qRound(r.speed)),
                     QString::number(r.accuracy, 'f', 1), r.weakMarks, r.weakKeys, dayAndTime(r.lastMs)});
    return csv;
}

} // namespace kt::progress
