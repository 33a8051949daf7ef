// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/coursemodel.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <set>

namespace kt::course {

namespace {

// Keys of the recent-speed history kept per unit, and fitted by the forecast.
constexpr std::size_t kRecentLessons = 8;
// The fewest recent speeds that forecast() will fit a line through.
constexpr std::size_t kFewestFitted = 4;
constexpr double kGoodFit = 0.6; // R² of the line
// A forecast needing more lessons than this is not shown.
constexpr int kLongestForecast = 200;

struct TypedKey {
    std::size_t index; // in the stream
    int depth;         // keys of the word before it when it was typed
};

// Exponential smoothing: the first sample is taken as is, and each later one moves the old value
// by kSmoothing of the gap.
double smoothed(double old, double now, bool first)
{
    return first ? now : old + kSmoothing * (now - old);
}

} // namespace

namespace {

// The keys left standing in each word of a lesson, and the depths in each
// word a Backspace took a key back from.
struct TypedWords {
    // For each word, the typed keys that survived every Backspace, in typing order.
    std::vector<std::vector<TypedKey>> typed;
    // For each word, the depths (positions within the word) of the keys that Backspace or Delete
    // removed.
    std::vector<std::set<int>> corrected;
};

// Needs words >= 1, since each event's word index is clamped into 0..words-1 and that range must
// not be empty; analyseLesson returns before calling this when the lesson has no tokens. Counts
// typed and erased keys into a as it goes.
TypedWords typedWords(const store::KeyStreamData& keys, qsizetype words, LessonAnalysis& a)
{
    TypedWords t{std::vector<std::vector<TypedKey>>(static_cast<std::size_t>(words)),
                 std::vector<std::set<int>>(static_cast<std::size_t>(words))};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const store::KeyEvent& e = keys[k];
        std::size_t w = std::size_t(std::clamp<qsizetype>(e.word, 0, words - 1));
        // If the removing key's word has no surviving key, the search walks back to the nearest
        // earlier word that has one. Example: after "ab" is typed in word 0, a Backspace tagged
        // with word 1 removes b and marks depth 1 of word 0 as corrected.
        if (e.code == store::KeyBackspace || e.code == store::KeyDelete) {
            ++a.erased;
            // At a word's start Backspace takes the space after the word before.
            while (t.typed[w].empty() && w > 0)
                --w;
            if (!t.typed[w].empty()) {
                t.corrected[w].insert(t.typed[w].back().depth);
                t.typed[w].pop_back();
            }
            continue;
        }
        // Any other code below 32 is skipped: it neither counts as typed nor enters a word.
        if (e.code < 32)
            continue;
        ++a.typed;
        // Depth is the key's position among the word's surviving keys at that moment, so a key
        // retyped after a Backspace takes the depth that was just corrected.
        t.typed[w].push_back({k, int(t.typed[w].size())});
    }
    return t;
}

// Each planned key of a word is met by the first typed key like it; the time
// before it counts for its unit when it is a fair sample. Every planned key
// is an occurrence of its unit, corrected when a Backspace took its depth.
void chargeWord(const std::vector<PlannedKey>& plan, const std::vector<TypedKey>& typed, const std::set<int>& corrected,
                const store::KeyStreamData& keys, LessonAnalysis& a)
{
    // Each planned key can be met only once, so a doubled letter in the plan needs two matching
    // typed keys.
    std::vector<bool> matched(plan.size(), false);
    for (const TypedKey& t : typed) {
        const QChar key(char16_t(keys[t.index].code));
        for (std::size_t j = 0; j < plan.size(); ++j) {
            if (matched[j] || plan[j].key != key)
                continue;
            matched[j] = true;
            // The first event of the stream has nothing before it to time against, so it is
            // matched but never timed.
            if (t.index > 0) {
                // The interval runs from the previous event in the whole stream, which may be a
                // Backspace or a key of another word.
                const int dt = keys[t.index].ms - keys[t.index - 1].ms;
                // An interval outside the sample bounds (a pause, or keys struck together) still
                // matches its planned key but adds no time.
                if (dt >= kShortestSampleMs && dt <= kLongestSampleMs) {
                    UnitLessonStats& s = a.units[std::size_t(plan[j].unit)];
                    s.msSum += dt;
                    ++s.keys;
                }
            }
            break;
        }
    }
    // Every planned key is an occurrence, whether it was typed or not. Plan key j counts as
    // corrected when a Backspace removed the key at depth j of this word.
    for (std::size_t j = 0; j < plan.size(); ++j) {
        UnitLessonStats& s = a.units[std::size_t(plan[j].unit)];
        ++s.occurrences;
        ++a.occurrences;
        if (corrected.count(int(j))) {
            ++s.corrected;
            ++a.corrected;
        }
    }
}

} // namespace

// Builds one key plan per token, then charges each word's surviving keys against its plan.
// required is the planned keys plus one space between each pair of words: three tokens of four
// keys give 12 + 2 = 14.
LessonAnalysis analyseLesson(const Lesson& lesson, input::Method method, const store::KeyStreamData& keys)
{
    LessonAnalysis a;
    a.units.resize(std::size_t(unitCount()));
    const qsizetype words = lesson.tokens.size();
    std::vector<std::vector<PlannedKey>> plans;
    for (const QString& token : lesson.tokens) {
        plans.push_back(planKeys(token, method));
        a.required += int(plans.back().size());
    }
    a.required += int(std::max<qsizetype>(0, words - 1));
    if (words == 0)
        return a;

    const TypedWords typed = typedWords(keys, words, a);
    for (std::size_t w = 0; w < std::size_t(words); ++w)
        chargeWord(plans[w], typed.typed[w], typed.corrected[w], keys, a);
    // Elapsed time runs from the first event to the last. With one event or none it stays 0, and
    // finishLesson then reports 0 wpm.
    if (keys.size() > 1)
        a.elapsedMs = std::max(0, keys.back().ms - keys.front().ms);
    return a;
}

// Writes one "name:ms:keys:occurrences:corrected" entry for each unit seen, joined by ';', with ms
// the mean to one decimal. A unit with 8 keys totalling 1700 ms, 10 occurrences and 1 correction
// gives "name:212.5:8:10:1"; a unit with no timed keys writes 0.0.
QString encodeUnitStats(const LessonAnalysis& analysis)
{
    QStringList parts;
    for (int u = 0; u < int(analysis.units.size()); ++u) {
        const UnitLessonStats& s = analysis.units[std::size_t(u)];
        if (s.occurrences == 0 && s.keys == 0)
            continue;
        parts << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(unitNames().at(u))
                     .arg(s.keys > 0 ? s.msSum / s.keys : 0.0, 0, 'f', 1)
                     .arg(s.keys)
                     .arg(s.occurrences)
                     .arg(s.corrected);
    }
    return parts.join(QLatin1Char(';'));
}

// Reads back only the mean of each entry. An entry without exactly five fields, or whose mean is
// not a positive finite number (as with the 0.0 written for units with no timed keys), is dropped.
// A repeated name keeps its last value.
std::map<QString, double> decodeUnitSpeeds(const QString& text)
{
    std::map<QString, double> out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(':'));
        bool ok = false;
        const double ms = fields.size() == 5 ? fields.at(1).toDouble(&ok) : 0;
        if (ok && ms > 0 && std::isfinite(ms))
            out[fields.at(0)] = ms;
    }
    return out;
}

// Returns seconds of lesson time per calendar day, oldest first and ending today. With days = 7, a
// lesson from today adds to the last slot and one from six days back to the first; older and
// future lessons are skipped. Each lesson's time is cut to whole seconds before it is added.
std::vector<int> secondsByDay(const std::vector<store::CourseLessonRow>& lessons, QDate today, int days)
{
    std::vector<int> out(std::size_t(std::max(0, days)), 0);
    for (const store::CourseLessonRow& l : lessons) {
        const qint64 back = QDateTime::fromMSecsSinceEpoch(l.atMs).date().daysTo(today);
        if (back >= 0 && back < days)
            out[std::size_t(days - 1 - back)] += std::max(0, l.elapsedMs) / 1000;
    }
    return out;
}

// order.rows must not be empty, since the first row's step is read for every row; units of that
// step start in play. Rows keep their order, and bringInNextStep relies on it to find the next
// step.
CourseModel::CourseModel(const CourseOrder& order, input::Method method, QObject* parent)
    : QObject(parent)
    , m_method(method)
{
    for (const OrderRow& row : order.rows) {
        UnitState u;
        u.unit = row.unit;
        u.step = row.step;
        u.inPlay = row.step == order.rows.front().step;
        u.wordShare = row.wordShare;
        u.textShare = row.textShare;
        m_units.push_back(u);
    }
    chooseFocus();
}

// The target feeds closeness, so the focus is chosen again.
void CourseModel::setTargetWpm(int wpm)
{
    m_targetWpm = std::clamp(wpm, kLowestTargetWpm, kHighestTargetWpm);
    chooseFocus();
    emit changed();
}

// Saved states are matched to units by name, and a unit with no saved state keeps its defaults.
// Out-of-range numbers are repaired: a non-positive or non-finite speed becomes 0 (no data), and
// accuracy is clamped to -1..1, where -1 means none yet.
void CourseModel::restore(const std::vector<store::CourseUnitState>& states,
                          const std::vector<store::CourseLessonRow>& lessons)
{
    for (UnitState& u : m_units) {
        const QString& name = unitNames().at(u.unit);
        const auto it =
            std::find_if(states.begin(), states.end(), [&](const store::CourseUnitState& s) { return s.unit == name; });
        if (it == states.end())
            continue;
        // A unit once in play stays in play; so does one learned.
        u.inPlay = u.inPlay || it->inPlay || it->learned;
        u.learned = it->learned;
        u.msPerKey = std::isfinite(it->msPerKey) && it->msPerKey > 0 ? it->msPerKey : 0;
        u.accuracy = std::isfinite(it->accuracy) ? std::clamp(it->accuracy, -1.0, 1.0) : -1;
        u.samples = std::max(0, it->samples);
        u.weight = std::isfinite(it->weight) ? std::max(0.0, it->weight) : 0;
    }
    // Later steps need the earlier ones: a step is in play when a later one is.
    int lastStep = 0;
    for (const UnitState& u : m_units) {
        if (u.inPlay)
            lastStep = std::max(lastStep, u.step);
    }
    // For example, if any unit of step 3 is in play, every unit of a lower step is put in play
    // too.
    for (UnitState& u : m_units)
        u.inPlay = u.inPlay || u.step < lastStep;
    m_recent.clear();
    // Lessons are walked back to front and each speed is appended, so lessons.front() ends up as
    // the newest entry in each unit's history. Only the last kRecentLessons speeds are kept per
    // unit.
    for (auto it = lessons.rbegin(); it != lessons.rend(); ++it) {
        for (const auto& [name, ms] : decodeUnitSpeeds(it->unitStats)) {
            const int unit = unitIndex(name);
            if (unit >= 0)
                noteRecent(unit, ms);
        }
    }
    chooseFocus();
    emit changed();
}

// Searches by unit index and returns null for a unit not in the order, which includes a focus of
// -1.
const UnitState* CourseModel::state(int unit) const
{
    for (const UnitState& u : m_units) {
        if (u.unit == unit)
            return &u;
    }
    return nullptr;
}

UnitSet CourseModel::inPlay() const
{
    UnitSet set = 0;
    for (const UnitState& u : m_units) {
        if (u.inPlay)
            set |= unitBit(u.unit);
    }
    return set;
}

bool CourseModel::meetsTarget(const UnitState& u) const
{
    // The 1e-9 margins stop a value exactly at a threshold from failing through rounding.
    return u.samples >= kFewestSamples && u.msPerKey > 0 && u.msPerKey <= targetMsPerKey() + 1e-9
           && u.accuracy >= kLearnedAccuracy - 1e-9;
}

// Returns 0 with no speed or no accuracy yet, and 1 only when the target is met. Otherwise it
// returns the lower of speed and sureness, capped at 0.99. With a target of 200 ms per key, a unit
// at 250 ms has speed 0.8; sureness is 0 at an accuracy of 0.8 or below and rises to 1 at
// kLearnedAccuracy.
double CourseModel::closeness(const UnitState& u) const
{
    if (u.msPerKey <= 0 || u.accuracy < 0)
        return 0;
    if (meetsTarget(u))
        return 1;
    const double speed = std::min(1.0, targetMsPerKey() / u.msPerKey);
    const double sure = std::clamp((u.accuracy - 0.8) / (kLearnedAccuracy - 0.8), 0.0, 1.0);
    return std::min({speed, sure, 0.99});
}

// Picks the in-play unit with the lowest closeness. weakest starts at 2, above any closeness, so
// the focus is -1 only when no unit is in play. Because the test is <=, a tie goes to the unit
// later in the order.
void CourseModel::chooseFocus()
{
    m_focus = -1;
    double weakest = 2;
    for (const UnitState& u : m_units) {
        if (!u.inPlay)
            continue;
        const double c = closeness(u);
        if (c <= weakest) {
            weakest = c;
            m_focus = u.unit;
        }
    }
}

// Adds nothing while any in-play unit falls short of the target. Otherwise next is the step of the
// first unit not in play, and every unit of that step is added. When all units are in play, next
// stays -1 and nothing is added.
QList<int> CourseModel::bringInNextStep()
{
    QList<int> added;
    int next = -1;
    for (const UnitState& u : m_units) {
        if (u.inPlay && !meetsTarget(u))
            return added;
        if (!u.inPlay && next < 0)
            next = u.step;
    }
    for (UnitState& u : m_units) {
        if (!u.inPlay && u.step == next) {
            u.inPlay = true;
            added << u.unit;
        }
    }
    return added;
}

// Keeps at most kRecentLessons speeds per unit and drops the oldest from the front.
void CourseModel::noteRecent(int unit, double msPerKey)
{
    std::vector<double>& r = m_recent[unit];
    r.push_back(msPerKey);
    if (r.size() > kRecentLessons)
        r.erase(r.begin());
}

// Fits a least-squares line through the focus unit's recent speeds, indexed 0..n-1 and turned into
// keystrokes a minute, and finds when the line reaches the target. There is no forecast without a
// focus, with fewer than kFewestFitted speeds, or once the target is met.
Forecast CourseModel::forecast() const
{
    Forecast f;
    const UnitState* u = state(m_focus);
    const auto it = m_recent.find(m_focus);
    if (!u || it == m_recent.end() || it->second.size() < kFewestFitted || meetsTarget(*u))
        return f;
    // A line through the last lessons' speeds in keystrokes a minute.
    const std::vector<double>& ms = it->second;
    const double n = double(ms.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const double x = double(i), y = 60000.0 / ms[i];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        syy += y * y;
    }
    const double varX = n * sxx - sx * sx, varY = n * syy - sy * sy;
    // Speeds that are all the same have no variance, so no line is fitted.
    if (varX <= 0 || varY <= 0)
        return f;
    const double slope = (n * sxy - sx * sy) / varX;
    const double r2 = (n * sxy - sx * sy) * (n * sxy - sx * sy) / (varX * varY);
    if (slope <= 0 || r2 < kGoodFit)
        return f;
    // The line's value at the latest lesson. Speeds of 300, 280, 260 and 240 ms give about 200,
    // 214, 231 and 250 keystrokes a minute, a slope of about 16.6 and a fitted value near 249. For
    // a target of 300 a minute, (300 - 249) / 16.6 rounds up to 4 lessons.
    const double fittedNow = (sy - slope * sx) / n + slope * (n - 1);
    const double target = 60000.0 / targetMsPerKey();
    // At least one lesson is forecast, even when the line has already passed the target. The small
    // margin stops an exact whole number from rounding up.
    const int left = std::max(1, int(std::ceil((target - fittedNow) / slope - 1e-6)));
    if (left > kLongestForecast)
        return f;
    f.shown = true;
    f.lessons = left;
    return f;
}

std::vector<store::CourseUnitState> CourseModel::states() const
{
    std::vector<store::CourseUnitState> out;
    for (const UnitState& u : m_units)
        out.push_back({unitNames().at(u.unit), u.inPlay, u.learned, u.msPerKey, u.accuracy, u.samples, u.weight});
    return out;
}

// The order matters. Speeds and accuracy are updated first, learned units are marked from the new
// values, and only then can the next step come in and the focus be chosen again; out records the
// focus before and after.
LessonOutcome CourseModel::finishLesson(const Lesson& lesson, const store::KeyStreamData& keys, qint64 atMs)
{
    LessonOutcome out;
    out.focusBefore = m_focus;
    const LessonAnalysis a = analyseLesson(lesson, m_method, keys);
    for (UnitState& u : m_units) {
        const UnitLessonStats& s = a.units[std::size_t(u.unit)];
        if (s.keys > 0) {
            const double ms = s.msSum / s.keys;
            // A unit with no speed yet takes this lesson's mean directly.
            u.msPerKey = smoothed(u.msPerKey, ms, u.msPerKey <= 0);
            u.samples += s.keys;
            noteRecent(u.unit, ms);
        }
        if (s.occurrences > 0) {
            const bool first = u.accuracy < 0;
            const double before = first ? kFirstAccuracy : u.accuracy;
            const double weight = first ? kFirstAccuracyWeight : u.weight * kAccuracyDecay;
            const double clean = double(s.occurrences - s.corrected);
            // A weighted mean of the old accuracy and this lesson's clean share. With accuracy
            // 0.9, a decayed weight of 8, and 4 occurrences of which 1 was corrected: (0.9 × 8 +
            // 3) / 12 = 0.85, and the weight becomes 12.
            u.accuracy = (before * weight + clean) / (weight + s.occurrences);
            u.weight = weight + s.occurrences;
        }
        // learned is only ever set here and never cleared, even if the unit later falls below the
        // target.
        if (u.inPlay && !u.learned && meetsTarget(u)) {
            u.learned = true;
            out.learned << u.unit;
        }
    }
    out.added = bringInNextStep();
    chooseFocus();
    out.focusAfter = m_focus;
    // Counts five required keys as one word: 250 keys in one minute give 50 wpm.
    out.wpm = a.elapsedMs > 0 ? (double(a.required) / 5.0) / (a.elapsedMs / 60000.0) : 0;
    // The percentage of planned keys that were not corrected, or 100 when nothing was planned.
    out.accuracy = a.occurrences > 0 ? 100.0 * (1.0 - double(a.corrected) / a.occurrences) : 100.0;

    store::CourseLessonRecord& r = out.record;
    r.method = methodName(m_method);
    r.text = lesson.text;
    r.focus = lesson.focus >= 0 ? unitNames().at(lesson.focus) : QString();
    r.required = a.required;
    r.typed = a.typed;
    r.erased = a.erased;
    r.elapsedMs = a.elapsedMs;
    r.accuracy = out.accuracy;
    r.unitStats = encodeUnitStats(a);
    r.keys = keys;
    r.units = states();
    r.atMs = atMs;

    // Signals go out only after the state and the record are complete.
    for (int unit : out.learned)
        emit unitLearned(unit);
    for (int unit : out.added)
        emit unitAdded(unit);
    emit changed();
    return out;
}

} // namespace kt::course

#include "moc_coursemodel.cpp"
