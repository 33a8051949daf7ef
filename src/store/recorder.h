// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/courserecords.h"
#include "store/records.h"

#include <functional>

namespace kt::store {

// What the practice, typing-along and game windows hand over when a sentence
// is finished or a game's report is filled. A recorder returns at once: the
// writing happens elsewhere, never on the typing path.
class Recorder {
public:
    virtual ~Recorder() = default;
    virtual void recordSentence(const SentenceRecord& record) = 0;
    virtual void recordGame(const GameRecord& record) = 0;
    // A finished course lesson with the units' states after it.
    virtual void recordCourseLesson(const CourseLessonRecord& record) { (void)record; }
};

// The program's recorder; one that keeps nothing until one is installed.
Recorder* recorder();
// Installs a recorder (not owned); null restores the one that keeps nothing.
void setRecorder(Recorder* recorder);

// A recorder that keeps what it is given in memory (tests).
class RecordingRecorder : public Recorder {
public:
    void recordSentence(const SentenceRecord& record) override { sentences.push_back(record); }
    void recordGame(const GameRecord& record) override { games.push_back(record); }
    void recordCourseLesson(const CourseLessonRecord& record) override { courseLessons.push_back(record); }
    std::vector<SentenceRecord> sentences;
    std::vector<GameRecord> games;
    std::vector<CourseLessonRecord> courseLessons;
};

} // namespace kt::store
