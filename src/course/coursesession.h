// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/coursemodel.h"

#include <QObject>

#include <vector>

// One lesson after another of the course, without widgets: the lesson being
// typed, how far it is typed and where mistakes were made, and the lesson's
// end (the model learns from it, the store keeps it).
namespace kt::course {

class CourseSession : public QObject {
    Q_OBJECT

public:
    CourseSession(CourseModel* model, const WordBank* bank, QObject* parent = nullptr);

    CourseModel* model() const { return m_model; }
    const Lesson& lesson() const { return m_lesson; }
    // Lessons are drawn from this seed on (tests and benchmarks).
    void setSeed(std::uint32_t seed) { m_seed = seed; }

    // A new lesson for the units in play and the focus; what was typed is
    // forgotten.
    void newLesson();

    // The typing box now holds `typed` (at `ms`, the session's clock).
    // Returns true when it holds the whole lesson.
    bool textChanged(const QString& typed, qint64 ms);

    // The characters of the lesson typed so far as they should be (a letter
    // half composed counts), and whether the box holds a mistake now.
    int typedLength() const { return m_typedLength; }
    bool wrongNow() const { return m_wrongNow; }
    // Whether a mistake was made at character `i` of the lesson.
    bool mistakeAt(int i) const;
    int mistakes() const;
    // Live figures: words (five keystrokes) a minute and percent of the
    // characters typed without a mistake.
    double liveWpm() const;
    double liveAccuracy() const;

    // Ends the lesson with the keys that went down in the box (empty when a
    // system input method typed: then keys are made from the box's changes),
    // records it and returns what changed.
    LessonOutcome finish(const store::KeyStreamData& keys, qint64 atMs = 0);

signals:
    void progressed();

private:
    // The keys a system input method typed, from the box's changes.
    store::KeyStreamData keysFromChanges() const;

    CourseModel* m_model;
    const WordBank* m_bank;
    std::uint32_t m_seed = 1;
    Lesson m_lesson;
    std::vector<bool> m_mistakes;
    int m_typedLength = 0;
    bool m_wrongNow = false;
    struct Change {
        qint64 ms;
        QString text;
    };
    std::vector<Change> m_changes;
};

} // namespace kt::course
