#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program in Release and runs its micro-benchmarks
# (Google Benchmark): text model, input composer, key tables, free typing, practice box,
# keystrokes on every typing surface, the narrator's frames.
#   scripts/bench.sh [benchmark filter]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dev.sh deps
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKT_TESTS=OFF >/dev/null
cmake --build build-release -j "$(nproc)"
for b in build-release/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue   # not the autogen folders
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" --benchmark_filter="${1:-.}" --benchmark_min_time=0.2
done
