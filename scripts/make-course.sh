#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates the course's order of units, data/course/units.tsv, from the
# program's texts and hunspell-vi's dictionary (when installed; the table
# says whether it was used).
# Usage: scripts/make-course.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${1:-$ROOT/build}

if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
fi
cmake --build "$BUILD" --target make_course >/dev/null
"$BUILD/tools/make_course" "$ROOT/data/course/units.tsv" >/dev/null
echo "Wrote data/course/units.tsv."
