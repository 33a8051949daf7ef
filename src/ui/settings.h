// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The learner's settings, kept between runs in the default QSettings store
// (organisation and application "keytrava": an INI file under the XDG config
// folder, ~/.config/keytrava/keytrava.conf).
//
// Every value read is checked: a missing, mistyped or out-of-range value
// gives its default. A file that cannot be parsed gives every default and is
// left as it is for the rest of the run (nothing is written over it); a file
// that cannot be written loses the changes of this run, nothing more.
//
// Keys, by owner:
//   input/vietnamese      bool      the V/E switch                 (true)
//   input/method          vni|telex                                (vni)
//   input/toneStyle       traditional|modern                       (traditional)
//   input/imeSends        unicode|vni   what a system input method sends (unicode)
//   practice/lastFolder   path      the folder of the last exercise opened
//   progress/learner      text      the learner chosen last (the account's
//                                   name when none is kept)
//   windows/<name>/size   WxH       a resizable window's size, by objectName
//   course/targetWpm      10..100   the course's target speed      (30)
//   course/dailyGoal      1..240    the course's daily goal, minutes (15)
//   narrator/on           bool      the narrator shows and speaks  (true)
//   narrator/voice        vi|en     the narrator's voice (read and written by
//                                   the narrator's own code)

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kt::settings {

inline constexpr char InputVietnamese[] = "input/vietnamese";
inline constexpr char InputMethod[] = "input/method";
inline constexpr char InputToneStyle[] = "input/toneStyle";
inline constexpr char InputImeSends[] = "input/imeSends";
inline constexpr char LastExerciseFolder[] = "practice/lastFolder";
inline constexpr char ProgressLearner[] = "progress/learner";
inline constexpr char CourseTargetWpm[] = "course/targetWpm";
inline constexpr char CourseDailyGoal[] = "course/dailyGoal";
inline constexpr char NarratorOn[] = "narrator/on";
inline constexpr char NarratorVoice[] = "narrator/voice";

// A yes/no value; anything but true/false/1/0 gives `fallback`.
bool readBool(const char* key, bool fallback);
// One of `allowed` (compared exactly); anything else gives `fallback`.
QString readChoice(const char* key, const QStringList& allowed, const QString& fallback);
// A text; a missing or non-text value gives an empty string.
QString readText(const char* key);
// Stores a value (dropped when the file was found damaged).
void write(const char* key, const QVariant& value);

// A window's kept size, or an invalid size when none is kept or the kept one
// is not a plausible window size.
QSize windowSize(const QString& windowName);
void setWindowSize(const QString& windowName, const QSize& size);

// Whether the settings file was found damaged in this run (then nothing is
// written to it).
bool damaged();

// Writes pending changes to disk now (the program also does it on exit).
void sync();

// Forgets what this run knows about the store (tests that swap the config
// folder between two "runs").
void reset();

} // namespace kt::settings
