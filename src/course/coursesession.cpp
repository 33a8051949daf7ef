// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/coursesession.h"

#include "store/recorder.h"

#include <algorithm>

namespace kt::course {

CourseSession::CourseSession(CourseModel* model, const WordBank* bank, QObject* parent)
    : QObject(parent), m_model(model), m_bank(bank)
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
// space for a space, Backspace for each character taken away).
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
        qsizetype same = 0;
        while (same < before.size() && same < c.text.size() && before.at(same) == c.text.at(same))
            ++same;
        const int word = int(QStringView(c.text).left(same).count(QLatin1Char(' ')));
        for (qsizetype k = same; k < before.size(); ++k) {
            keys.push_back({ms, word, store::KeyBackspace});
            // The letter taken away is typed again with the same plan key.
            const int from = int(QStringView(before).left(k).count(QLatin1Char(' ')));
            if (before.at(k) != QLatin1Char(' ') && from < int(used.size()) && used[std::size_t(from)] > 0)
                --used[std::size_t(from)];
        }
        if (c.text.size() > same) {
            const int w = int(QStringView(c.text).count(QLatin1Char(' ')));
            int code = c.text.back().unicode();
            if (c.text.back() != QLatin1Char(' ') && w < int(plans.size())) {
                const std::vector<PlannedKey>& plan = plans[std::size_t(w)];
                int& next = used[std::size_t(w)];
                if (next < int(plan.size()))
                    code = plan[std::size_t(next++)].key.unicode();
            }
            keys.push_back({ms, c.text.back() == QLatin1Char(' ') ? std::max(0, w - 1) : w, code});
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
