// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/overviewdemo.h"

namespace kt::lessons::demo {

namespace {

int overviewStep = 0;

} // namespace

// Nine sections, each opened by a heading under the keyboard and closed by a
// step that blackens the keyboard (data/scripts/demo-overview.tsv).
Script overviewDemo()
{
    return {builtInScript(QStringLiteral(":/scripts/demo-overview.tsv")), &overviewStep};
}

} // namespace kt::lessons::demo
