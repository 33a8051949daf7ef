#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A random-event run over the whole program, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: random clicks on named widgets, random keys,
# pointer moves, closed windows and random answers to every message box.
#
#   scripts/monkey.sh [SECONDS]     (default 60)
#
# Environment: MONKEY_SEED (repeat a run), MONKEY_INTERVAL (ms between
# actions, default 10), MONKEY_BUILD (the sanitizer build folder, default
# build-asan), MONKEY_OUT (where the log and report go, default
# MONKEY_BUILD/monkey).
# Reports crashes, sanitizer reports and a program that stops answering;
# exits non-zero on any finding. The log lists every action with the seed.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_WANTED=${1:-60}
BUILD=${MONKEY_BUILD:-$ROOT/build-asan}
OUT=${MONKEY_OUT:-$BUILD/monkey}
SEED=${MONKEY_SEED:-$(( $(date +%s%N) % 4294967296 ))}
INTERVAL=${MONKEY_INTERVAL:-10}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKT_SANITIZE=ON -DKT_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$BUILD" --target kt_monkey >/dev/null

mkdir -p "$OUT"
LOG="$OUT/actions.log"
REPORT="$OUT/output.txt"
# The watchdog allows for the sanitizer's slowness; a stall is far longer
# than any single reaction.
STALL=30

# The run keeps its settings, progress and exercise folders in a home of its
# own, fresh each time, never in the person's.
HOMES=$OUT/home
rm -rf "$HOMES"
mkdir -p "$HOMES/config" "$HOMES/data" "$HOMES/cache" "$HOMES/state"

echo "monkey: ${SECONDS_WANTED} s on $BUILD (seed $SEED)"
status=0
HOME=$HOMES XDG_CONFIG_HOME=$HOMES/config XDG_DATA_HOME=$HOMES/data XDG_CACHE_HOME=$HOMES/cache XDG_STATE_HOME=$HOMES/state \
QT_QPA_PLATFORM=offscreen \
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:handle_abort=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  timeout --kill-after=10 $(( SECONDS_WANTED + STALL + 120 )) \
  "$BUILD/tests/monkey/kt_monkey" --seconds "$SECONDS_WANTED" --seed "$SEED" --interval "$INTERVAL" \
  --stall "$STALL" --log "$LOG" --data "$ROOT/data" >"$REPORT" 2>&1 || status=$?

findings=0
if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$REPORT"; then
  echo "monkey: SANITIZER REPORT"
  findings=1
fi
if grep -q "MONKEY STALL" "$REPORT"; then
  echo "monkey: THE PROGRAM STOPPED ANSWERING"
  findings=1
fi
if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then
  echo "monkey: THE PROGRAM ENDED WITH STATUS $status"
  findings=1
fi
grep -E "^monkey:" "$REPORT" || true
if [ "$findings" -ne 0 ]; then
  echo "---- output ($REPORT) ----"
  grep -vE "^monkey:" "$REPORT" | head -80
  echo "---- last actions ($LOG) ----"
  tail -25 "$LOG"
  echo "monkey: FAILED (repeat with MONKEY_SEED=$SEED)"
  exit 1
fi
echo "monkey: no findings"
