#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzzers of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for SECONDS, as
# many at once as there are processors.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    (default 20 s, every target)
#   scripts/fuzz.sh build [TARGET...]        (only build them)
# Each target keeps its corpus in build-fuzz/corpus/TARGET, seeded from the
# exercise files of data/ (the table readers from data/scripts/*.tsv and
# data/course/*.tsv, the
# progress store from small databases the store itself writes); an input
# that breaks a property is saved in build-fuzz/findings/ and the script
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${1:-20}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -eq 0 ] && TARGETS=(fuzz_exercisefile fuzz_vnicodec fuzz_keystrokes fuzz_composer fuzz_editplan fuzz_tsvtable
  fuzz_progressstore fuzz_dictionary fuzz_classroom fuzz_lessonmaker fuzz_courseorder)
BUILD=$ROOT/build-fuzz
JOBS=$(nproc 2>/dev/null || echo 2)

CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKT_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}"
[ "$SECONDS_EACH" = build ] && exit 0

# Seeds: the exercise files as they are, their sentences one by one, and
# their key hints with the method's byte in front (0 VNI, 1 TELEX).
SEEDS=$BUILD/seeds-$$
trap 'rm -rf "$SEEDS"' EXIT
mkdir -p "$SEEDS/files" "$SEEDS/lines" "$SEEDS/keys" "$SEEDS/tables" "$SEEDS/dictionary"
cp "$ROOT"/data/scripts/*.tsv "$ROOT"/data/course/*.tsv "$SEEDS/tables/"
for t in "${TARGETS[@]}"; do
  if [ "$t" = fuzz_progressstore ]; then
    KT_FUZZ_MAKE_SEEDS="$SEEDS/store" "$BUILD/fuzz/fuzz_progressstore"
  fi
done
# The start of the Vietnamese dictionary, when installed.
if [ -f /usr/share/hunspell/vi_VN.dic ]; then
  head -c 4000 /usr/share/hunspell/vi_VN.dic >"$SEEDS/dictionary/vi_VN.dic"
fi
n=0
for f in "$ROOT/data/Baitap UNI"/* "$ROOT/data/Baitap VNI"/* "$ROOT/data/exercise-sources"/*; do
  cp "$f" "$SEEDS/files/$(basename "$(dirname "$f")" | tr ' ' _)-$(basename "$f")"
  while IFS= read -r line || [ -n "$line" ]; do
    n=$((n + 1))
    printf '%s' "${line%%~*}" >"$SEEDS/lines/$n"
    case "$line" in
      *'~'*)
        hints=${line#*~}
        printf '0%s' "${hints%%$'\xa7'*}" >"$SEEDS/keys/v$n"
        printf '1%s' "${hints#*$'\xa7'}" >"$SEEDS/keys/t$n"
        ;;
    esac
  done < <(LC_ALL=C tr -d '\r' <"$f")
done

mkdir -p "$BUILD/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# One fuzzer a processor at a time: each still runs for SECONDS, the stage
# takes a share of the time. Results are printed in the targets' order.
run_fuzzer() { # TARGET: runs it, leaves its log and a status file
  local t=$1 corpus=$BUILD/corpus/$1 maxlen=4096 tmp=${TMPDIR:-/tmp}
  local seeds=("$SEEDS/files" "$SEEDS/lines")
  mkdir -p "$corpus"
  # The tables and the databases are larger than a line; a database is read
  # by SQLite, slower per input, so its inputs stay small enough to bound it.
  case $t in
    fuzz_composer) seeds=("$SEEDS/keys" "$SEEDS/lines") ;;
    fuzz_tsvtable) seeds=("$SEEDS/tables"); maxlen=16384 ;;
    fuzz_progressstore) seeds=("$SEEDS/store"); maxlen=65536 ;;
    fuzz_dictionary) seeds=("$SEEDS/lines" "$SEEDS/dictionary") ;;
    fuzz_lessonmaker) seeds=("$SEEDS/dictionary" "$SEEDS/lines"); maxlen=1024 ;;
    fuzz_courseorder) seeds=("$SEEDS/tables"); maxlen=16384 ;;
  esac
  # The store's files go to memory where there is a place for them there:
  # twice the inputs in the same time.
  [ "$t" = fuzz_progressstore ] && [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
  if TMPDIR=$tmp LC_ALL=C.UTF-8 "$BUILD/fuzz/$t" -max_total_time="$SECONDS_EACH" -max_len="$maxlen" -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$t-" \
      "$corpus" "${seeds[@]}" >"$BUILD/$t.log" 2>&1; then
    echo ok >"$SEEDS/$t.status"
  else
    echo failed >"$SEEDS/$t.status"
  fi
}
running=0
for t in "${TARGETS[@]}"; do
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_fuzzer "$t" &
  running=$((running + 1))
done
wait
failed=()
for t in "${TARGETS[@]}"; do
  log=$BUILD/$t.log
  echo "== $t: ${SECONDS_EACH} s"
  if [ "$(cat "$SEEDS/$t.status" 2>/dev/null)" = ok ]; then
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$log" | sed 's/^/   /'
  else
    failed+=("$t")
    echo "   FAILED; the end of $log:"
    tail -n 40 "$log" | sed 's/^/   /'
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: properties broken in ${failed[*]} (inputs in $BUILD/findings/)"
  exit 1
fi
echo "fuzz: every property held"
