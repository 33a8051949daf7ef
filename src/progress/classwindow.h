// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/server.h"
#include "progress/classdata.h"
#include "store/progressstore.h"

#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kt::progress {

class ProgressWindow;

// The teacher's window frmClass, from the progress window's cmdClass when
// the login teaches the class: tblClass has a line per learner (lessons this
// week, speed, accuracy, weakest marks and keys, last practised), sorted by
// any column; tblClassMarks the class's weakest marks together. Choosing a
// learner (double click, or cmdShowLearner) opens the progress window over
// their records read from the server; cmdExportClassCsv writes the class.
class ClassWindow : public QWidget {
    Q_OBJECT
public:
    ClassWindow(std::unique_ptr<classroom::ClassroomServer> server, QString className, QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Asks the server again; false (said in lblClassStatus) when it cannot.
    bool reload();
    const ClassView& view() const { return m_view; }
    // The progress window over one learner's records (null when they
    // cannot be read).
    ProgressWindow* showLearner(const QString& login);
    bool exportTo(const QString& path);

private:
    void build();
    void fillTable();
    void fillMarks();
    void onExportClicked();

    std::unique_ptr<classroom::ClassroomServer> m_server;
    QString m_className;
    ClassView m_view;
    QLabel* m_statusLine = nullptr;
    QTableWidget* m_learnersTable = nullptr;
    QTableWidget* m_marksTable = nullptr;
    QPushButton* m_showLearnerButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    // A learner's records, read into a store in memory, and their window.
    struct Shown {
        std::unique_ptr<store::ProgressStore> store;
        ProgressWindow* window = nullptr;
    };
    std::map<QString, Shown> m_shown;
};

} // namespace kt::progress
