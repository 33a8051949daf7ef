// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/connection.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kt {
class IntervalTimer;
}

namespace kt::progress {

// The "Lớp học" page frmClassroom, from the progress window's cmdClassroom:
// the classroom server, the class and the learner's login, entered once.
// The password goes to libpq's password file (~/.pgpass, mode 0600) when
// chkSavePassword is ticked, otherwise it is kept for this run only; it is
// never written to the program's settings. lblClassroomStatus says whether
// the server answers and what waits to be sent.
class ClassroomPage : public QWidget {
    Q_OBJECT
public:
    explicit ClassroomPage(QWidget* parent = nullptr);

    // The settings as entered.
    classroom::ConnectionSettings entered() const;
    // Keeps what is entered and starts sending with it; false (said on the
    // status line) when the password could not be kept.
    bool save();
    void showStatus();

private:
    void build();
    void fill(const classroom::ConnectionSettings& s);

    QLineEdit* m_serverBox = nullptr;
    QLineEdit* m_portBox = nullptr;
    QLineEdit* m_databaseBox = nullptr;
    QLineEdit* m_classBox = nullptr;
    QLineEdit* m_loginBox = nullptr;
    QLineEdit* m_passwordBox = nullptr;
    QCheckBox* m_savePasswordCheck = nullptr;
    QComboBox* m_sslModeBox = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_statusLine = nullptr;
    IntervalTimer* m_refresh = nullptr;
    QString m_problem; // the last saving's, shown before the sender's
};

} // namespace kt::progress
