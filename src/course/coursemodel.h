// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/courseorder.h"
#include "course/lessonmaker.h"
#include "store/courserecords.h"

#include <QDate>
#include <QList>
#include <QObject>

#include <map>
#include <vector>

// The course as an activity without widgets: the units in play, how fast
// and how surely each is typed, which one is the focus, and what a finished
// lesson changes.
namespace kt::course {

inline constexpr int kDefaultTargetWpm = 30;
inline constexpr int kLowestTargetWpm = 10;
inline constexpr int kHighestTargetWpm = 100;
inline constexpr double kLearnedAccuracy = 0.97;
// Time between two keys that counts as a sample of the second one's speed.
inline constexpr int kShortestSampleMs = 40;
inline constexpr int kLongestSampleMs = 12000;
// A unit is judged once this many of its keystrokes were measured.
inline constexpr int kFewestSamples = 20;
// Weight of the newest lesson in a unit's smoothed speed.
inline constexpr double kSmoothing = 0.3;
// A unit's accuracy is its share of occurrences typed without a correction,
// each lesson's occurrences weighing this much less with every later lesson,
// starting from a guess of 90 % worth twenty occurrences: a few lucky
// occurrences do not make a unit sure.
inline constexpr double kAccuracyDecay = 0.9;
inline constexpr double kFirstAccuracy = 0.9;
inline constexpr double kFirstAccuracyWeight = 20;

struct UnitState {
    int unit = -1; // index in unitNames()
    int step = 0;  // the table's step
    bool inPlay = false;
    bool learned = false; // reached the target once
    double msPerKey = 0;  // smoothed; 0: not measured yet
    double accuracy = -1; // smoothed share 0..1; -1: none yet
    int samples = 0;
    double weight = 0;    // occurrences the accuracy stands on (decayed)
    double wordShare = 0; // the table's shares once this step is in
    double textShare = 0;
};

// What one lesson says about one unit.
struct UnitLessonStats {
    double msSum = 0;
    int keys = 0;        // keystrokes measured
    int occurrences = 0; // keys of the unit the lesson needs
    int corrected = 0;   // of them, typed again after a correction
};

struct LessonAnalysis {
    std::vector<UnitLessonStats> units; // by unit index
    int required = 0;
    int typed = 0;
    int erased = 0;
    int elapsedMs = 0;
    int occurrences = 0;
    int corrected = 0;
};

// Goes through the keys of a finished lesson word by word (the key stream's
// word numbers): keys erased again and the Backspace presses themselves are
// typos; every other key is matched with a key of the word's plan, and the
// time since the key before it is a sample for the plan key's unit when it is
// from 40 ms to 12 s. A key of the plan is corrected when a key typed at its
// place in the word was erased.
LessonAnalysis analyseLesson(const Lesson& lesson, input::Method method, const store::KeyStreamData& keys);

// The forecast of lessons left for the focus unit to reach the target speed.
struct Forecast {
    bool shown = false; // only when a line fits the last lessons well
    int lessons = 0;
};

struct LessonOutcome {
    double wpm = 0;      // words (5 keystrokes) a minute of the lesson
    double accuracy = 0; // percent
    QList<int> learned;  // units learned by this lesson
    QList<int> added;    // units that came in
    int focusBefore = -1;
    int focusAfter = -1;
    store::CourseLessonRecord record; // for the store
};

class CourseModel : public QObject {
    Q_OBJECT

public:
    CourseModel(const CourseOrder& order, input::Method method, QObject* parent = nullptr);

    input::Method method() const { return m_method; }
    int targetWpm() const { return m_targetWpm; }
    // Clamped to 10..100 words a minute.
    void setTargetWpm(int wpm);
    // The time per keystroke of the target (a word is five keystrokes).
    double targetMsPerKey() const { return 12000.0 / m_targetWpm; }

    // Back to where the stored states left the course; the lessons (newest
    // first) give the recent speeds the forecast is fitted to.
    void restore(const std::vector<store::CourseUnitState>& states,
                 const std::vector<store::CourseLessonRow>& lessons = {});

    // Every unit of the course, in the table's order.
    const std::vector<UnitState>& units() const { return m_units; }
    const UnitState* state(int unit) const;
    UnitSet inPlay() const;
    // The weakest unit in play (the newest of the weakest).
    int focus() const { return m_focus; }

    // Fast enough and sure enough, over at least kFewestSamples keystrokes.
    bool meetsTarget(const UnitState& u) const;
    // 0..1: how close the unit is to learned (1: it is).
    double closeness(const UnitState& u) const;
    Forecast forecast() const;

    // The states to keep.
    std::vector<store::CourseUnitState> states() const;

    // A finished lesson: the units' speeds and accuracies move, a unit may be
    // learned, the next step may come in, the focus may change.
    LessonOutcome finishLesson(const Lesson& lesson, const store::KeyStreamData& keys, qint64 atMs = 0);

signals:
    void changed();
    void unitLearned(int unit);
    void unitAdded(int unit);

private:
    // Brings in the next step when every unit in play meets the target; the
    // units that came in.
    QList<int> bringInNextStep();
    void chooseFocus();
    void noteRecent(int unit, double msPerKey);

    input::Method m_method;
    int m_targetWpm = kDefaultTargetWpm;
    std::vector<UnitState> m_units;
    int m_focus = -1;
    // The last lessons' speeds (ms per key) of each unit, oldest first.
    std::map<int, std::vector<double>> m_recent;
};

// "name:ms:keys:occurrences:corrected;..." for the units the analysis saw.
QString encodeUnitStats(const LessonAnalysis& analysis);
// Back to ms per key by unit name; malformed parts are left out.
std::map<QString, double> decodeUnitSpeeds(const QString& text);

// The seconds practised on each of the `days` days up to `today` (oldest
// first), from lessons at their local dates.
std::vector<int> secondsByDay(const std::vector<store::CourseLessonRow>& lessons, QDate today, int days);

} // namespace kt::course
