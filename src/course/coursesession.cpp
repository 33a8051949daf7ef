// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/coursesession.h"

#include "store/recorder.h"

#include <algorithm>
#include <climits>

namespace kt::course {

CourseSession::CourseSession(CourseModel* model, const WordBank* bank, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_bank(bank)
{
}

void CourseSession::newLesson()
{
    m_lesson = makeLesson(*m_bank, m_model->inPlay(), m_model->focus(), m_seed);
    m_seed = m_seed * 1664525u + 1013904223u;
    m_mistakes.assign(std::size_t(m_lesson.text.size()), false);
    m_typedLength = 0;
    m_wrongNow = false;
    m_changes.clear();
    emit progressed();
}

bool CourseSession::textChanged(const QString& typed, qint64 ms)
{
    const QString text = typed.normalized(QString::NormalizationForm_C);
    if (m_changes.empty() && text.isEmpty())
        return false;
    m_changes.push_back({ms, text});
    const QString& want = m_lesson.text;
    int i = 0;
    while (i < text.size() && i < want.size() && canBecome(text.at(i), want.at(i)))
        ++i;
    m_typedLength = i;
    m_wrongNow = i < text.size();
    if (m_wrongNow && !want.isEmpty())
        m_mistakes[std::size_t(std::min<qsizetype>(i, want.size() - 1))] = true;
    emit progressed();
    return !want.isEmpty() && text == want;
}

bool CourseSession::mistakeAt(int i) const
{
    return i >= 0 && i < int(m_mistakes.size()) && m_mistakes[std::size_t(i)];
}

int CourseSession::mistakes() const
{
    return int(std::count(m_mistakes.begin(), m_mistakes.end(), true));
}

double CourseSession::liveWpm() const
{
    if (m_changes.size() < 2)
        return 0;
    // Under a second of typing says nothing yet.
    const qint64 ms = m_changes.back().ms - m_changes.front().ms;
    return ms >= 1000 ? (m_typedLength / 5.0) / (double(ms) / 60000.0) : 0;
}

double CourseSession::liveAccuracy() const
{
    if (m_typedLength == 0)
        return 100;
    return std::max(0.0, 100.0 * (1.0 - double(mistakes()) / m_typedLength));
}

// A system input method's keys never reach the box as key presses: each
// change of the box stands for one key, the plan's next key of the word (a
// space for a space); a change that leaves the box shorter stands for a
// Backspace per character taken away. A letter changed in place is a mark
// composed, not a correction.
store::KeyStreamData CourseSession::keysFromChanges() const
{
    store::KeyStreamData keys;
    std::vector<std::vector<PlannedKey>> plans;
    for (const QString& token : m_lesson.tokens)
        plans.push_back(planKeys(token, m_model->method()));
    std::vector<int> used(plans.size(), 0);
    QString before;
    const qint64 start = m_changes.empty() ? 0 : m_changes.front().ms;
    for (const Change& c : m_changes) {
        const int ms = int(std::clamp<qint64>(c.ms - start, 0, INT_MAX));
        const int word = int(QStringView(c.text).count(QLatin1Char(' ')));
        for (qsizetype k = c.text.size(); k < before.size(); ++k) {
            const int from = int(QStringView(before).left(k).count(QLatin1Char(' ')));
            keys.push_back({ms, from, store::KeyBackspace});
            // The letter taken away is typed again with the same plan key.
            if (before.at(k) != QLatin1Char(' ') && from < int(used.size()) && used[std::size_t(from)] > 0)
                --used[std::size_t(from)];
        }
        if (c.text.size() >= before.size() && c.text != before && !c.text.isEmpty()) {
            int code = c.text.back().unicode();
            if (c.text.back() == QLatin1Char(' ')) {
                keys.push_back({ms, std::max(0, word - 1), code});
            } else {
                if (word < int(plans.size())) {
                    const std::vector<PlannedKey>& plan = plans[std::size_t(word)];
                    int& next = used[std::size_t(word)];
                    if (next < int(plan.size()))
                        code = plan[std::size_t(next++)].key.unicode();
                }
                keys.push_back({ms, word, code});
            }
        }
        before = c.text;
    }
    return keys;
}

LessonOutcome CourseSession::finish(const store::KeyStreamData& keys, qint64 atMs)
{
    const LessonOutcome outcome = m_model->finishLesson(m_lesson, keys.empty() ? keysFromChanges() : keys, atMs);
    store::recorder()->recordCourseLesson(outcome.record);
    return outcome;
}

} // namespace kt::course

#include "moc_coursesession.cpp"
