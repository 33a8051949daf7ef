#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Key-to-screen latency of every typing surface, measured from outside under a
# virtual X server: a window host (bench/latency_host.cpp) shows one surface
# of the program with its real shell and narrator; an X client
# (bench/xlatency.cpp) sends keys through XTest and polls the watched screen
# region every 0.2 ms until it changes. Every surface is watched through a
# strip of the same size (384x24) over its typed line: a larger region takes
# longer to read back on each poll and would count against the surface.
# Each surface is measured beside a bare QLineEdit of its own, on the same
# screen at the same time: the client gives ten keys to one, then ten to the
# other, and so on, so that a stall of the machine (on a small virtual
# machine they last seconds and come every minute or so) falls on both alike.
# Every surface is reported as median, 90th and 99th percentile, beside its
# bare box's and as their ratios to them. The last column is the median time
# inside the program from the key's arrival to the end of its repaint and
# flush (everything the key set off), in ms. KT_LATENCY_SLOWEST=1 prints each
# run's slowest key split into its way in (and how much of it the program's
# thread was busy with other events), inside and way out, with what ran
# inside meanwhile; KT_LATENCY_KEEP=DIR keeps every key's split there. The
# pooled summary adds the 99th percentile inside the program and the longest
# time the program's thread spent on other events while a key was on its way
# in.
# Usage: scripts/bench-latency.sh [build dir] [runs] [keys per surface] [surfaces...]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${1:-build}
RUNS=${2:-3}
KEYS=${3:-120}
shift $(( $# < 3 ? $# : 3 ))
SURFACES=("$@")
[ ${#SURFACES[@]} -eq 0 ] && SURFACES=(freetyping typealong practice-timed practice-untimed game)

if [ ! -x "$BUILD/bench/kt_latency_host" ] || [ ! -x "$BUILD/bench/kt_xlatency" ]; then
    bash scripts/dev.sh deps
    [ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD" --target kt_latency_host kt_xlatency
fi
HOST=$(readlink -f "${KT_LATENCY_HOST:-$BUILD/bench/kt_latency_host}")   # another host: compare builds
CLIENT=$(readlink -f "$BUILD/bench/kt_xlatency")

DISPLAY_NUM=${KT_BENCH_DISPLAY:-93}
while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
export DISPLAY=:$DISPLAY_NUM
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
HOST_PIDS=""
WORK=$(mktemp -d /tmp/keytrava-latency.XXXXXX)
cleanup() {
    # shellcheck disable=SC2086
    [ -n "$HOST_PIDS" ] && kill $HOST_PIDS 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] && break; sleep 0.05; done
sleep 0.3

# median, 90th and 99th percentile (nearest rank) of a file of numbers
stats() { sort -n "$1" | awk '{a[NR] = $1} END {
    if (NR == 0) { print "nan nan nan"; exit }
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    p = int(0.9 * NR + 0.999999); if (p < 1) p = 1
    q = int(0.99 * NR + 0.999999); if (q < 1) q = 1
    printf "%.2f %.2f %.2f\n", m, a[p], a[q] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

# start_host SURFACE LOG: starts a window host; once it is ready, READY_LINE
# is its line (READY <window> <x> <y> <w> <h> <keys>)
start_host() {
    local surface=$1 log=$2 pid ready=""
    KT_LATENCY_TRACE=1 "$HOST" "$surface" >"$log" 2>&1 &
    pid=$!
    HOST_PIDS="$HOST_PIDS $pid"
    for _ in $(seq 300); do
        ready=$(grep -m1 '^READY ' "$log" || true)
        [ -n "$ready" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$ready" ]; then
        echo "$surface: the window host did not get ready; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    READY_LINE=$ready
}

stop_hosts() {
    # shellcheck disable=SC2086
    [ -n "$HOST_PIDS" ] && { kill $HOST_PIDS 2>/dev/null || true; wait $HOST_PIDS 2>/dev/null || true; }
    HOST_PIDS=""
}

# target READY-LINE: the client's target for a host
# shellcheck disable=SC2086
target() { set -- $1; echo "$2:$3:$4:$5:$6:$7"; }

# measure SURFACE OUT BAREOUT: latencies of a surface and of the bare box
# beside it, one per line, into OUT and BAREOUT
measure() {
    local surface=$1 out=$2 bare=$3 bready
    start_host bare "$bare.log"
    bready=$READY_LINE
    start_host "$surface" "$out.log"
    "$CLIENT" "$(target "$READY_LINE")" "$(target "$bready")" "$KEYS" >"$out.both"
    stop_hosts
    awk '$1 == 0 {print $2, $3}' "$out.both" >"$out"
    awk '$1 == 1 {print $2, $3}' "$out.both" >"$bare"
    split_keys "$surface" "$out" "$out.log"
    split_keys bare "$bare" "$bare.log"
}

# split_keys NAME OUT LOG: the latencies in OUT, and each key's parts from the
# host's trace in LOG
split_keys() {
    local surface=$1 out=$2 log=$3
    local timeouts
    timeouts=$(grep -c timeout "$out" || true)
    [ "$timeouts" -gt 0 ] && echo "  ($surface: $timeouts of $KEYS keys changed nothing within 500 ms)" >&2
    grep -v timeout "$out" >"$out.keys" || true
    cut -d' ' -f1 "$out.keys" >"$out"
    awk '/^KEYTRACE / {printf "%.3f\n", $2 / 1000}' "$log" >"$out.inside"
    # Each key beside the program's trace of it (the first arrival after it
    # was sent): latency, then its parts: on the way in (sent to arrival),
    # inside (arrival to the end of its repaint and flush) and on the way
    # out (the rest, until the screen showed it), then what ran inside.
    awk '/^KEYTRACE / {print $3, $2 / 1000, $4, $5}' "$log" >"$out.trace"
    # The thread's own work on the way in: the time it spent on other events
    # between the key being sent and its arrival.
    awk 'NR == FNR {arr[NR] = $1; ins[NR] = $2; ev[NR] = $3; bef[NR] = $4; n = NR; next}
         {while (j < n && arr[j + 1] < $2) j++
          if (j >= n) { printf "%.3f nan nan nan nan - -\n", $1; next }
          j++; d = arr[j] - $2; busy = 0; what = ""
          m = split(bef[j], items, ",")
          for (i = 1; i <= m; i++) {
              if (split(items[i], p, "@") < 2) continue
              split(p[2], t, "/"); s0 = t[1] + 0; e0 = s0 + t[2]
              if (e0 > $2) { busy += e0 - (s0 > $2 ? s0 : $2); what = what (what ? "," : "") items[i] }
          }
          printf "%.3f %.3f %.3f %.3f %.3f %s %s\n", $1, d, ins[j], $1 - d - ins[j], busy, ev[j], (what ? what : "-") }' \
        "$out.trace" "$out.keys" >"$out.parts"
    if [ -n "${KT_LATENCY_KEEP:-}" ]; then mkdir -p "$KT_LATENCY_KEEP" && cp "$out.parts" "$KT_LATENCY_KEEP/$(basename "$out").parts"; fi
    return 0
}

# slowest FILE: the slowest key of a run and its parts
slowest() { sort -rn "$1.parts" | head -n 1 | awk '{printf "slowest %s ms = in %s (the thread busy %s of it: %s) + inside %s + out %s; ran inside: %s", $1, $2, $5, $7, $3, $4, $6}'; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
row='%-18s %4s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s\n'
# shellcheck disable=SC2059
printf "$row" surface run median p90 p99 "bare" "b90" "b99" "x bare" "x b90" "x b99" inside
for run in $(seq "$RUNS"); do
    for s in "${SURFACES[@]}"; do
        measure "$s" "$WORK/$s.$run" "$WORK/bare-$s.$run"
        read -r bm b90 b99 < <(stats "$WORK/bare-$s.$run")
        read -r m p q < <(stats "$WORK/$s.$run")
        # shellcheck disable=SC2059
        printf "$row" "$s" "$run" "$m" "$p" "$q" "$bm" "$b90" "$b99" "$(ratio "$m" "$bm")" "$(ratio "$p" "$b90")" \
            "$(ratio "$q" "$b99")" "$(stats "$WORK/$s.$run.inside" | cut -d' ' -f1)"
        if [ -n "${KT_LATENCY_SLOWEST:-}" ]; then
            echo "    $(slowest "$WORK/$s.$run")"
            echo "    bare box beside it: $(slowest "$WORK/bare-$s.$run")"
        fi
    done
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "all runs pooled (ms), each surface against the bare boxes beside it:"
pooled() { cat "$WORK/$1".[0-9] "$WORK/$1".[0-9][0-9] 2>/dev/null >"$WORK/$1.all" || true; }
for s in "${SURFACES[@]}"; do
    pooled "$s"
    pooled "bare-$s"
    read -r m p q < <(stats "$WORK/$s.all")
    read -r bm b90 b99 < <(stats "$WORK/bare-$s.all")
    cat "$WORK/$s".*.inside >"$WORK/$s.allinside"
    read -r im _ iq < <(stats "$WORK/$s.allinside")
    # The program's own part of the slow keys: the time its thread was busy
    # with other events while the key was on its way in, at most.
    busy=$(cat "$WORK/$s".*.parts 2>/dev/null | awk '$5 != "nan" && $5 > b {b = $5} END {printf "%.2f", b}')
    printf '  %-18s median %6s  p90 %6s  p99 %6s  bare %6s / %6s / %6s  x bare %5s / %5s / %5s  inside %6s (p99 %6s)  busy before a key %5s  (%d keys)\n' \
        "$s" "$m" "$p" "$q" "$bm" "$b90" "$b99" "$(ratio "$m" "$bm")" "$(ratio "$p" "$b90")" "$(ratio "$q" "$b99")" \
        "$im" "$iq" "$busy" "$(wc -l <"$WORK/$s.all")"
done
