// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/markdemo.h"

namespace kt::lessons::demo {

namespace {

int vniStep = 0;
int telexStep = 0;

} // namespace

// Each script types the phrase once with every mark right after its vowel and
// once with the marks after the word (data/scripts/demo-vni.tsv and
// demo-telex.tsv).
Script vniDemo()
{
    return {builtInScript(QStringLiteral(":/scripts/demo-vni.tsv")), &vniStep};
}

Script telexDemo()
{
    return {builtInScript(QStringLiteral(":/scripts/demo-telex.tsv")), &telexStep};
}

} // namespace kt::lessons::demo
