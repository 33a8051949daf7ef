// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What the rest of the program asks of the progress module: the learner's
// store and the progress window frmProgress (at most one).
namespace kt::progress {

// Opens the store at `path` (empty: the file under the XDG data folder) for
// the learner chosen last time (the login name at first), and makes it the
// program's recorder. A store that cannot keep progress says so once,
// through the dialog service, when it is first used.
void openStore(const QString& path = {});
// Writes what is pending and closes the store; recording keeps nothing after.
void closeStore();

// The learner whose work is recorded from now on: `name` matched with the
// learners kept ("lan" is "Lan"), made when new, kept for the next start and
// shown in every window's title. Returns the name taken (the current one
// when `name` is blank or no store is open).
QString setLearner(const QString& name);
// Asks who is practising, through the dialog service, and takes the answer.
void askLearner(QWidget* parent);
// The same at start, only when more than one learner is kept: on a shared
// computer the next learner must not type into the last one's history.
void askLearnerAtStart(QWidget* parent);

// Shows the progress window, loading it first if needed, with fresh figures.
void showProgress();
QWidget* progressWindow(); // null when not loaded
// The "Lớp học" page (frmClassroom), and the teacher's window (frmClass)
// when the login teaches the class set there.
void showClassroomPage();
void showClassWindow();
void unload();

} // namespace kt::progress
