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

// Shows the progress window, loading it first if needed, with fresh figures.
void showProgress();
QWidget* progressWindow();   // null when not loaded
void unload();

} // namespace kt::progress
