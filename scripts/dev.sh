#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keytrava's one entry point for a newcomer.
#   scripts/dev.sh run    install what is missing, build, start the program
#   scripts/dev.sh test   install what is missing, build, run every test
#                         (once plainly, once with AddressSanitizer and
#                         UndefinedBehaviorSanitizer), then every fuzzer
#                         for 15 seconds and, beside them, a short
#                         random-event run (scripts/monkey.sh)
#   scripts/dev.sh deps   only install what is missing
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-declarative-dev qt6-speech-dev libqt6texttospeech6
  libqt6sql6-sqlite libqt6sql6-psql postgresql qt6-charts-dev libqt6charts6
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libspeechd-dev
  libgl-dev libxkbcommon-dev libbenchmark-dev libx11-dev libxtst-dev
  fonts-liberation2 fonts-dejavu-core fonts-noto-core
  xvfb xauth
  desktop-file-utils appstream reuse lintian dpkg-dev file mold
  clang-14 libclang-rt-14-dev clang-format-14
  hunspell-vi
)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_jobs() { nproc 2>/dev/null || echo 2; }

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(build_jobs)"
}

case "${1:-}" in
  deps)
    install_missing
    ;;
  run)
    install_missing
    build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting under a virtual display (xvfb-run)."
      exec xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/build/keytrava"
    fi
    exec "$ROOT/build/keytrava"
    ;;
  test)
    # Each stage says how long it took, and the whole run at the end.
    TIMEFORMAT='   (%0R s; processor %0U s + %0S s)'
    stage() { echo "== $1"; shift; time "$@"; }
    plain_tests() { (cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(build_jobs)"); }
    asan_tests() { (cd "$ROOT/build-asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(build_jobs)"); }
    fuzz_and_monkey() {
      local log status=0
      log=$(mktemp)
      bash "$ROOT/scripts/monkey.sh" 45 >"$log" 2>&1 &
      local monkey=$!
      bash "$ROOT/scripts/fuzz.sh" 10 || status=1
      wait "$monkey" || status=1
      echo "== random-event run"
      cat "$log"
      rm -f "$log"
      return "$status"
    }
    # A build beside a test stage: the tests keep about one processor busy
    # (they wait on servers, packages and windows), so the next build runs in
    # the background at a lower priority and takes what they leave. Its
    # output is shown once it ends; a failed test stage stops it.
    beside_start() { # beside_start NAME COMMAND...
      beside_name=$1
      shift
      beside_log=$(mktemp)
      (renice -n 10 -p "$BASHPID" >/dev/null && time "$@") >"$beside_log" 2>&1 &
      beside_pid=$!
    }
    stop_tree() { # stop_tree PID: the process and everything it started
      local child
      for child in $(pgrep -P "$1" || true); do stop_tree "$child"; done
      kill "$1" 2>/dev/null || true
    }
    beside_stop() { [ -n "${beside_pid:-}" ] && stop_tree "$beside_pid"; beside_pid=""; }
    beside_end() {
      local status=0
      wait "$beside_pid" || status=$?
      beside_pid=""
      echo "== $beside_name (begun beside the tests above)"
      if [ "$status" -eq 0 ]; then tail -n 2 "$beside_log"; else cat "$beside_log"; fi
      rm -f "$beside_log"
      return "$status"
    }
    trap beside_stop EXIT
    started=$SECONDS
    stage "packages" install_missing
    # Every file says its licence (COPYING, .reuse/dep5 for files without comments).
    stage "licences" reuse lint --quiet || { reuse lint | tail -n 40; exit 1; }
    # The C++ sources are laid out as .clang-format says (scripts/format.sh).
    stage "layout" bash "$ROOT/scripts/format.sh" --check
    stage "plain build" build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    # Line tables are all the sanitizers' reports need (a fifth less to
    # compile than full debugging information).
    beside_start "sanitizer build" build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DKT_SANITIZE=ON -DKT_BENCHMARKS=OFF
    stage "plain tests" plain_tests
    beside_end
    beside_start "fuzz build" bash "$ROOT/scripts/fuzz.sh" build
    stage "sanitizer tests" asan_tests
    beside_end
    # A short run of every fuzzer (scripts/fuzz.sh runs them for longer) and,
    # beside them, a short random-event run over every window of the
    # sanitizer build. Both run for a set time, so side by side they take the
    # time of the longer; the random-event run's report follows the fuzzers'.
    stage "fuzzers, and beside them the random-event run" fuzz_and_monkey
    echo "dev.sh test: every stage passed in $((SECONDS - started)) s"
    ;;
  *)
    echo "usage: $0 run|test|deps" >&2
    exit 2
    ;;
esac
