// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/coursemodel.h"
#include "store/progressstore.h"
#include "typist.h"

#include <QDateTime>

// A learner's course history written into a store: `days` days up to today,
// on most of them a few lessons typed by a simulated learner (seeded), so
// the window opens on units learned, a focus and a calendar.
namespace kt::course::test {

inline int writeHistory(store::ProgressStore& store, const WordBank& bank, int days, std::uint32_t seed)
{
    CourseModel model(readCourseOrder(bank.method()), bank.method());
    Typist typist(seed);
    std::mt19937 rng(seed);
    const QDateTime now = QDateTime::currentDateTime();
    int written = 0;
    for (int day = days - 1; day >= 0; --day) {
        if (rng() % 5 == 0)
            continue; // a day off
        const int lessons = 1 + int(rng() % 5);
        QDateTime at = now.addDays(-day);
        at.setTime(QTime(18, 0));
        for (int i = 0; i < lessons; ++i) {
            const Lesson lesson = makeLesson(bank, model.inPlay(), model.focus(), rng());
            const LessonOutcome o =
                model.finishLesson(lesson, typist.type(lesson, bank.method()), at.addSecs(i * 90).toMSecsSinceEpoch());
            store.recordCourseLesson(o.record);
            ++written;
        }
    }
    store.flush();
    return written;
}

} // namespace kt::course::test
