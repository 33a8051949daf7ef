// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/progressstore.h"

#include <QString>

#include <vector>

namespace kt::progress {

// One field of a CSV file that a spreadsheet opens safely: always quoted,
// quotes doubled, and a field that a spreadsheet would take for a formula
// (beginning with = + - @, a tab or a carriage return) led by an apostrophe.
QString csvField(const QString& text);

// The header line and one line per history row, CR LF after each. Every
// line starts with the learner's name, so that a teacher can put the files
// of a class together; fields lose the blanks at their ends.
QString historyCsv(const std::vector<store::HistoryRow>& rows, const QString& learner);

// The file name offered for a learner's export: "tien-bo-" and the letters
// and digits of the name, anything else between them as one "-", and
// ".csv"; a name with no letter or digit gives "tien-bo.csv".
QString csvFileName(const QString& learner);
// A chosen file path ending in ".csv" (any case); one that does not gets it.
QString withCsvSuffix(const QString& path);

// Writes the chosen learner's whole history to `path` (UTF-8 with a byte
// order mark, so that spreadsheets read the Vietnamese letters). On failure
// returns false and says why in `error`.
bool exportHistory(store::ProgressStore& store, const QString& path, QString* error);

} // namespace kt::progress
