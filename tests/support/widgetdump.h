// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A plain-text picture of a window: every named widget under it with its
// place, visibility, font, colours and text, one line each, sorted by the
// chain of names from the window down. Two dumps of the same window compare
// line by line, so a change that moves, hides or recolours a widget shows.
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace kt::testsupport {

// `replace` pairs are applied to every text (e.g. a temporary folder's path
// replaced by a fixed word) so that dumps of different runs compare.
QString dumpWidgets(const QWidget* window, const QList<QPair<QString, QString>>& replace = {});

} // namespace kt::testsupport
