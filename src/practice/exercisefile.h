// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The practice window reads its exercise files with the shared reader.
#include "exercisefiles/exercisefile.h"

namespace kt::practice {
using exercises::decodeExerciseBytes;
using exercises::ExerciseFile;
using exercises::familyOfFileName;
using exercises::FontFamily;
using exercises::isDrillFileName;
using exercises::kMaxExerciseFileBytes;
using exercises::looksBinary;
using exercises::ReadError;
using exercises::readExerciseFile;
using exercises::splitExerciseLines;
} // namespace kt::practice
