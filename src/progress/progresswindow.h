// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/progressstore.h"

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace kt {
class IntervalTimer;
}

namespace kt::progress {

class DrillLink;
class HistoryModel;
class KeyHeatMap;
struct SpeedChartModule;

// The progress window frmProgress: the chosen learner's history, speed and
// accuracy over time, the marks and keys that cost extra, and the best and
// last result of every exercise file. It reads everything from the store
// when it opens and when another learner or exercise is chosen.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(store::ProgressStore* store, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Reads the store again.
    void reload();
    // Shows the given learner's progress (made if new; "lan" is the kept
    // "Lan") and makes them the learner the program records for.
    void chooseLearner(const QString& name);
    // The chart of one exercise and level, by period (0 session, 1 day, 2 week).
    void showSpeed(int exerciseRow, int period);
    // Writes the history to a CSV file; the result is said in a message box.
    bool exportTo(const QString& path);

private:
    void build();
    QHBoxLayout* buildTopRow();
    void buildSpeedPage();
    void buildSpeedChart(QWidget* speedPage);
    void buildHistoryPage();
    void buildMarksPage();
    void connectActions();
    void fillLearners();
    // The learner box lost the focus or took Enter.
    void learnerBoxLeft();
    void showStatus();
    // The classroom's line and the teacher's button, as the sender stands.
    void showClassroom();
    void fillExercises();
    void fillMarks();
    void fillKeys();
    // The learner asked for the CSV export: the file is chosen, then written.
    void onExportClicked();

    store::ProgressStore* m_store;
    std::vector<store::ExerciseResult> m_exercises;
    QComboBox* m_learnerBox = nullptr;
    QString m_setAside; // a name typed and left without Enter
    bool m_choosing = false;
    QPushButton* m_exportButton = nullptr;
    // The classroom: its page, and the teacher's window (shown to a teacher).
    QPushButton* m_classroomButton = nullptr;
    QPushButton* m_classButton = nullptr;
    IntervalTimer* m_classroomTimer = nullptr;
    QString m_waiting; // the line shown while records wait to be sent
    DrillLink* m_drill = nullptr;
    QLabel* m_statusLines = nullptr;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_exerciseBox = nullptr;
    QComboBox* m_periodBox = nullptr;
    // The chart view of the chart module, or a label saying why there is none.
    QWidget* m_speedChart = nullptr;
    const SpeedChartModule* m_chart = nullptr;
    QTableWidget* m_bestTable = nullptr;
    QTableView* m_historyTable = nullptr;
    HistoryModel* m_history = nullptr;
    QTableWidget* m_marksTable = nullptr;
    KeyHeatMap* m_heat = nullptr;
};

} // namespace kt::progress
