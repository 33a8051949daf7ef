#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates the shipped exercise files from their UTF-8 sources:
#   data/exercise-sources/Vni*.txt -> data/Baitap VNI/Vni*.txt (VNI text)
#   data/exercise-sources/Uni*.txt -> data/Baitap UNI/Uni*.txt (Unicode text)
# Usage: scripts/make-exercises.sh [BUILD_DIR]   (default: build)
# The tool make_exercises is built in BUILD_DIR first.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${1:-$ROOT/build}

if [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
fi
cmake --build "$BUILD" --target make_exercises >/dev/null
TOOL="$BUILD/tools/make_exercises"

shopt -s nullglob
count=0
for src in "$ROOT"/data/exercise-sources/Vni*.txt; do
  "$TOOL" --vni "$src" "$ROOT/data/Baitap VNI/$(basename "$src")"
  count=$((count + 1))
done
for src in "$ROOT"/data/exercise-sources/Uni*.txt; do
  "$TOOL" --unicode "$src" "$ROOT/data/Baitap UNI/$(basename "$src")"
  count=$((count + 1))
done
echo "Wrote $count exercise files."
