// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/server.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <vector>

// What the teacher's window shows of a class, worked out from the server's
// answers without a window.
namespace kt::progress {

struct ClassRow {
    QString login;
    int lessonsThisWeek = 0;
    double speed = 0;    // this week's mean, keystrokes per minute
    double accuracy = 0; // this week's mean, percent
    QString weakMarks;   // the marks that cost most extra keys each time, worst first: "hỏi, ngã"
    QString weakKeys;    // the keys most often struck again: "s, d, r"
    qint64 lastMs = 0;
};

struct ClassMark {
    QString mark;
    int occurrences = 0;
    double extraKeysEach = 0;
};

struct ClassView {
    std::vector<ClassRow> rows;   // by login
    std::vector<ClassMark> marks; // the class together, worst first
};

// The learners' activity with their recent sentences' marks and keys.
ClassView classView(const std::vector<classroom::LearnerActivity>& activity,
                    const std::map<QString, std::vector<classroom::RecentSentence>>& recent);

// Monday 00:00 of the week `now` falls in (local time), in ms.
qint64 weekStartMs(const QDateTime& now);

// The class as CSV: a header and a line per learner, fields made safe as
// the progress window's export makes them, CR LF after each line.
QString classCsv(const ClassView& view);

} // namespace kt::progress
