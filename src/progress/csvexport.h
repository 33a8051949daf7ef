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

// The header line and one line per history row, CR LF after each.
QString historyCsv(const std::vector<store::HistoryRow>& rows);

// Writes the chosen learner's whole history to `path` (UTF-8 with a byte
// order mark, so that spreadsheets read the Vietnamese letters). On failure
// returns false and says why in `error`.
bool exportHistory(store::ProgressStore& store, const QString& path, QString* error);

} // namespace kt::progress
