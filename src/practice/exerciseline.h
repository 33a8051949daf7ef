// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The practice window cuts its lines with the shared parser.
#include "exercisefiles/exerciseline.h"

namespace kt::practice {
using exercises::ExerciseLine;
using exercises::lineLabel;
using exercises::parseExerciseLine;
} // namespace kt::practice
