// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/records.h"

#include <QString>

#include <vector>

// What the store keeps of the course: the state of every unit, per learner
// and method, and every lesson with its key stream.
namespace kt::store {

// One unit of the course as it stands after a lesson.
struct CourseUnitState {
    QString unit; // its name ("a", "â ê ô", "ngã", ...)
    bool inPlay = false;
    bool learned = false; // reached the target once (never taken back)
    double msPerKey = 0;  // smoothed time per keystroke; 0: not measured
    double accuracy = -1; // smoothed share 0..1 typed without a correction; -1: none yet
    int samples = 0;      // keystrokes measured so far
    double weight = 0;    // what the accuracy stands on: occurrences, older lessons weighing less
    friend bool operator==(const CourseUnitState&, const CourseUnitState&) = default;
};

// A finished course lesson.
struct CourseLessonRecord {
    QString method;   // "VNI" or "TELEX"
    QString text;     // the lesson, Unicode
    QString focus;    // the focus unit's name
    int required = 0; // keys the lesson needs
    int typed = 0;    // keys pressed, Backspace left out
    int erased = 0;   // Backspace and Delete presses
    int elapsedMs = 0;
    double accuracy = 100; // percent of the units' occurrences typed without a correction
    // Per unit of the lesson: "name:ms per key:keys measured:occurrences:corrected", joined by ";".
    QString unitStats;
    KeyStreamData keys;
    std::vector<CourseUnitState> units; // every unit of the method after the lesson
    qint64 atMs = 0;                    // 0: now
    QString uid;                        // its own id (made when it is recorded), as sentences and games have
};

// A course lesson as the store gives it back.
struct CourseLessonRow {
    qint64 atMs = 0;
    QString method;
    QString focus;
    QString text;
    int elapsedMs = 0;
    double speed = 0;    // keystrokes per minute
    double accuracy = 0; // percent
    QString unitStats;
};

} // namespace kt::store
