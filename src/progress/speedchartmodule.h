// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "progress/speedchart.h"

#include <QString>

namespace kt::progress {

// The speed chart module, loaded on the first call: looked for next to the
// program (a build folder) and then in the program's private library folder
// of an installation (../lib/<multiarch>/keytrava from bin/). Null when it is missing or
// from another build; speedChartProblem() then says why.
const SpeedChartModule* speedChartModule();
// The file loaded, or empty.
QString speedChartModulePath();
QString speedChartProblem();

// A folder looked in before the others; for programs that are not the
// installed one (tests). Only before the first speedChartModule().
void setSpeedChartModuleFolder(const QString& folder);

} // namespace kt::progress
