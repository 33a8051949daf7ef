// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt {

// The name the program goes by on disk: share/<name>/ for its data, the
// <name> folders under the XDG data and config folders.
inline constexpr char ProgramDirName[] = "keytrava";

// The two exercise folders, one per font family.
inline constexpr char VniExerciseFolder[] = "Baitap VNI";
inline constexpr char UnicodeExerciseFolder[] = "Baitap UNI";

// The learner's own exercise folder: <XDG data home>/keytrava/exercises,
// which holds a "Baitap VNI" and a "Baitap UNI" folder for the learner's
// own files. Only the path; nothing is created.
QString learnerExerciseFolder();

// The same folder with its two exercise folders created when missing.
// Returns the folder, or an empty string when it cannot be made (a
// read-only home): the caller goes on without it.
QString ensureLearnerExerciseFolder();

// How many exercise files (*.txt) the two exercise folders under `folder`
// hold together.
int exerciseFileCount(const QString& folder);

} // namespace kt
