// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercisefiles/exercisefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writing exercise files, in the form the practice window reads:
// Windows-1252 bytes, lines joined by CR LF (none after the last), one
// exercise per line:
//
//   label    3 characters: the line number in two digits and a blank
//            ("01 " ... "99 "), then "100" ... "999"
//   sentence a VNI file: VNI text; a Unicode file: the reference form
//   "~"      the keys of the sentence in the VNI method   ("d9u7o72ng")
//   "§"      the keys of the sentence in the TELEX method ("dduwowfng")
namespace kt::exercises {

inline constexpr int kMaxExerciseLines = 999;

// The label of line `number` (1-based).
QString exerciseLabel(int number);

// Line `number` for a sentence in Unicode, in the file's bytes, or an empty
// array and the reason (`why`) when the family cannot hold the sentence or
// it holds "~" or "§", which separate the parts of a line.
QByteArray exerciseLineBytes(int number, const QString& sentence, FontFamily family, QString* why);

// The whole file's bytes from its lines' bytes.
QByteArray joinExerciseLines(const QList<QByteArray>& lines);

// "Vni" or "Uni": the start of every file name of the family (the chooser
// goes by it).
QString familyPrefix(FontFamily family);

// `name` with the family's prefix in front (a name that already has it, in
// any case, gets it in the right case), plus ".txt".
QString exerciseFileName(const QString& name, FontFamily family);

// Writes `bytes` as a new file at `path`, never over a file that is there
// (also one that appears while writing): the bytes go to a temporary file in
// the same folder, which then takes the name only if it is still free.
// `error` says why when it returns false.
bool writeNewFile(const QString& path, const QByteArray& bytes, QString* error);

// Writes `bytes` under the first free name of "<base>.txt", "<base>-2.txt",
// "<base>-3.txt" ... in `folder`; the path written, or an empty string and
// `error`.
QString writeUnderFreeName(const QString& folder, const QString& base, const QByteArray& bytes, QString* error);

} // namespace kt::exercises
