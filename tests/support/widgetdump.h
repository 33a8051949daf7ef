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
#include <QStringList>

class QWidget;

namespace kt::testsupport {

// `replace` pairs are applied to every text (e.g. a temporary folder's path
// replaced by a fixed word) so that dumps of different runs compare.
QString dumpWidgets(const QWidget* window, const QList<QPair<QString, QString>>& replace = {});

// The chains of names a dump lists more than once: a name given twice under
// one parent makes the window's widgets unreachable by name.
QStringList namesGivenTwice(const QString& dump);

// Compares a dump with the one kept in the tests at `keptPath`. Returns an
// empty string when they are the same, otherwise the first lines that differ
// (and where the whole new dump was written, beside the build). With
// KT_WIDGET_DUMP_UPDATE set, the kept dump is rewritten instead: do that only
// when a window is meant to change, and look at the difference before
// committing it.
QString compareWithKept(const QString& dump, const QString& keptPath);

} // namespace kt::testsupport
