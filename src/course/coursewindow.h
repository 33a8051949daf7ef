// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/coursemodel.h"
#include "course/coursesession.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace kt {
class Narrator;
}
namespace kt::store {
class KeyStream;
class ProgressStore;
} // namespace kt::store
namespace kt::input {
class ImeAwareText;
}

namespace kt::course {

class DayCalendar;
class UnitTiles;

// The course window frmCourse: the units (picUnits), the lesson
// (lblCourseText) and its typing box (txtCourse, through the built-in
// VNI/TELEX layer or a system input method), live speed and accuracy
// (lblCourseSpeed, lblCourseAccuracy), what the last lesson changed
// (lblCourseSummary), the focus and its forecast (lblCourseFocus,
// lblCourseForecast), the daily goal (spnDailyGoal, barDailyGoal), the
// target speed (spnCourseTarget) and the last twelve weeks (picCourseDays).
// The course is the chosen learner's in the method the indicator shows; it
// goes on where the store says it stopped.
class CourseWindow : public QWidget {
    Q_OBJECT

public:
    // `store`: the store to resume from; null: the program's store as it is
    // at each reload (none: nothing is resumed). Lessons go to the
    // program's recorder.
    explicit CourseWindow(store::ProgressStore* store = nullptr, QWidget* parent = nullptr);
    ~CourseWindow() override;

    CourseModel* model() const { return m_model.get(); }
    CourseSession* session() const { return m_session.get(); }
    // Reads the course again from the store (learner or method changed).
    void reload();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUnits();
    void buildLesson();
    void buildFigures();
    void buildGoals();
    void loadNarrator();

    void showLesson();
    void showFigures();
    void showGoals();
    void textChanged(const QString& text);
    void finishLesson();
    void methodMaybeChanged();

    store::ProgressStore* store() const;

    store::ProgressStore* m_store;
    std::unique_ptr<CourseModel> m_model;
    std::unique_ptr<WordBank> m_bank;
    std::unique_ptr<CourseSession> m_session;
    std::vector<store::CourseLessonRow> m_lessons; // newest first
    std::unique_ptr<Narrator> m_narrator;
    bool m_greeted = false;

    UnitTiles* m_unitTiles = nullptr;
    QLabel* m_lessonText = nullptr;
    QLineEdit* m_typedBox = nullptr;
    input::ImeAwareText* m_ime = nullptr;
    store::KeyStream* m_keys = nullptr;
    QLabel* m_speedLine = nullptr;
    QLabel* m_accuracyLine = nullptr;
    QLabel* m_focusLine = nullptr;
    QLabel* m_forecastLine = nullptr;
    QLabel* m_summaryLine = nullptr;
    QSpinBox* m_dailyGoalBox = nullptr;
    QSpinBox* m_targetSpeedBox = nullptr;
    QProgressBar* m_dailyGoalBar = nullptr;
    DayCalendar* m_dayCalendar = nullptr;
    qint64 m_clockStart = 0;
};

} // namespace kt::course
