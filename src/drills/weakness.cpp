// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/weakness.h"

#include <QChar>

#include <algorithm>
#include <cmath>
#include <set>

namespace kt::drills {

namespace {

// What a handful of occurrences or strokes weigh against the mean.
constexpr double kMarkPrior = 3.0;
// Both priors work as pseudo-counts. A mark seen 3 weighted times, or a key struck 10 weighted
// times, ends halfway between its own figure and the mean of all marks or keys.
constexpr double kKeyPrior = 10.0;

} // namespace

Weakness assessWeakness(const std::vector<store::TypedSentence>& history, const QString& method, double halfLife)
{
    Weakness w;
    w.method = method;
    // The set is in descending order and drops duplicates, so the largest session id comes first
    // and gets age 0 in the next loop.
    std::set<qint64, std::greater<>> sessions;
    for (const store::TypedSentence& s : history) {
        if (s.method.compare(method, Qt::CaseInsensitive) == 0 && !s.keys.empty())
            sessions.insert(s.session);
    }
    w.sessions = int(sessions.size());
    // Ages count up in the set's order: sessions {7, 5, 2} give 7→0, 5→1, 2→2.
    std::map<qint64, int> age;
    for (qint64 session : sessions)
        age.emplace(session, int(age.size()));

    std::array<double, store::MarkCount> cost{};
    std::map<int, double> missed;
    for (const store::TypedSentence& s : history) {
        // Sessions missing from `age` had no keyed sentence of this method, so every sentence they
        // hold is skipped.
        const auto a = age.find(s.session);
        if (a == age.end() || s.method.compare(method, Qt::CaseInsensitive) != 0 || s.keys.empty())
            continue;
        ++w.sentences;
        // The floor of 0.1 keeps a zero or negative half-life from dividing by zero. With halfLife
        // 4, age 4 weighs 0.5 and age 2 weighs about 0.71.
        const double weight = std::pow(0.5, a->second / std::max(halfLife, 0.1));
        int required = 0;
        for (int n : store::requiredKeysPerWord(s.sentence, method))
            required += n;
        // Pace is milliseconds per required key, measured up to the last key's time and clamped to
        // 50..2000; it is 300 when the sentence needs no keys. For example, 6000 ms over 30 keys
        // gives 200.
        const double pace = required > 0 ? std::clamp(double(s.keys.back().ms) / required, 50.0, 2000.0) : 300.0;
        const store::SentenceAnalysis analysis = store::analyseSentence(s.sentence, method, s.keys);
        for (int m = 0; m < store::MarkCount; ++m) {
            const store::MarkCost& c = analysis.marks[std::size_t(m)];
            if (c.occurrences == 0)
                continue;
            // Time lost is turned into keys at the learner's pace, and time saved is ignored. Two
            // extra keys plus 400 ms at pace 200 cost 4 keys, times the session weight.
            cost[std::size_t(m)] += weight * (c.extraKeys + std::max(0, c.extraMs) / pace);
            w.markSeen[std::size_t(m)] += weight * c.occurrences;
        }
        for (const auto& [key, struck] : analysis.struck)
            w.keySeen[key] += weight * struck;
        for (const auto& [key, count] : analysis.missed)
            missed[key] += weight * count;
    }

    double allCost = 0, allSeen = 0;
    for (int m = 0; m < store::MarkCount; ++m) {
        allCost += cost[std::size_t(m)];
        allSeen += w.markSeen[std::size_t(m)];
    }
    // The mean is total cost over total weighted occurrences. It is 0 when no mark was seen, which
    // leaves every markCost at 0.
    w.meanMarkCost = allSeen > 0 ? allCost / allSeen : 0;
    // Marks never seen get exactly the mean. Cost 6 over 3 sightings with mean 1 gives (6 + 3) /
    // (3 + 3) = 1.5.
    for (int m = 0; m < store::MarkCount; ++m)
        w.markCost[std::size_t(m)] =
            (cost[std::size_t(m)] + kMarkPrior * w.meanMarkCost) / (w.markSeen[std::size_t(m)] + kMarkPrior);

    double allMissed = 0, allStruck = 0;
    // `missed[key]` adds a zero entry for keys struck but never missed. Keys missed but never
    // struck stay out of the mean and get no keyMiss.
    for (const auto& [key, struck] : w.keySeen) {
        allStruck += struck;
        allMissed += missed[key];
    }
    w.meanKeyMiss = allStruck > 0 ? allMissed / allStruck : 0;
    for (const auto& [key, struck] : w.keySeen)
        w.keyMiss[key] = (missed[key] + kKeyPrior * w.meanKeyMiss) / (struck + kKeyPrior);
    return w;
}

std::vector<store::Mark> Weakness::weakMarks(int count) const
{
    std::vector<store::Mark> out;
    for (int m = 0; m < store::MarkCount; ++m) {
        const double c = markCost[std::size_t(m)];
        // A mark must beat the mean by 25% and by 0.15 keys. With mean 0.4 it needs more than
        // 0.55; with mean 0 it needs more than 0.15.
        if (markSeen[std::size_t(m)] > 0 && c > 1.25 * meanMarkCost && c - meanMarkCost > 0.15)
            out.push_back(store::Mark(m));
    }
    // The sort is stable, so tied marks keep their enum order.
    std::stable_sort(out.begin(), out.end(), [this](store::Mark a, store::Mark b) {
        return markCost[std::size_t(a)] > markCost[std::size_t(b)];
    });
    // A negative count empties the list.
    if (int(out.size()) > count)
        out.resize(std::size_t(std::max(count, 0)));
    return out;
}

std::vector<int> Weakness::weakKeys(int count) const
{
    std::vector<int> out;
    for (const auto& [key, miss] : keyMiss) {
        // Only ASCII a-z and 0-9 key codes qualify.
        const bool plain = (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
        const auto seen = keySeen.find(key);
        // A key needs at least 5 weighted strokes and a miss rate above both 1.5 times the mean
        // and 0.04.
        if (plain && seen != keySeen.end() && seen->second >= 5 && miss > 1.5 * meanKeyMiss && miss > 0.04)
            out.push_back(key);
    }
    // Every key in `out` comes from keyMiss, so `at` finds it. Ties keep the map's ascending key
    // order.
    std::stable_sort(out.begin(), out.end(), [this](int a, int b) { return keyMiss.at(a) > keyMiss.at(b); });
    if (int(out.size()) > count)
        out.resize(std::size_t(std::max(count, 0)));
    return out;
}

} // namespace kt::drills
