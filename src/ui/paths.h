// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace kt::paths {

// Where the program's data lives (help pages, pictures, the shipped exercise
// folders). The first of these folders that holds help/index.html:
//   1. the program's own folder (a build tree, where the data is copied next
//      to the program);
//   2. ../share/keytrava relative to the program (an installed or relocated
//      program: bin/keytrava and share/keytrava/ under one prefix);
//   3. keytrava/ in each XDG data folder (XDG_DATA_HOME, then XDG_DATA_DIRS).
// The search runs once; its result is kept for the run.
QString programFolder();

// A file or folder below the data folder.
QString programFile(const QString& relative);

// Overrides the data folder (tests point it at the source tree's data/).
// An empty folder goes back to the search.
void setProgramFolder(const QString& folder);

// The folders the search looks at, in order, for a program in
// `applicationDir` and the given XDG data folders (plain, for tests).
QStringList candidateFolders(const QString& applicationDir, const QStringList& xdgDataFolders);
// Whether `folder` holds the program's data.
bool holdsData(const QString& folder);

// The folders the search looked at in this run, in order.
QStringList searchedFolders();
// Whether the search found the data (always true under an override).
bool dataFound();
// A message for the learner naming every folder that was tried, when the
// data was not found; empty otherwise.
QString missingDataMessage();

} // namespace kt::paths
