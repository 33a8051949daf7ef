#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the real program under a virtual X server, from the outside:
#   - the first window: time from the start until its first picture reaches
#     the screen, read by an X client that waits for the window to be mapped
#     and then reads it back every 0.2 ms (bench/xstartup.cpp); the plainest
#     Qt program showing the same message box is measured alike, as the floor
#     any Qt program starts from on this machine, and so is TIPP10, Debian's
#     best-known typing tutor, as the peer to compare with (its Debian package
#     is installed when missing; it is started once beforehand so that its
#     own first-start set-up is not counted); one start of each in turn; the
#     instructions of all three up to that first picture are counted by
#     callgrind, which gives the same figure on every run;
#   - start-up: time until the first window appears (polled with xdotool,
#     coarser), plus the time from answering the start-up notice box (Return)
#     to the lessons window being shown (the wait for the answer itself is
#     not counted);
#   - resident memory (VmRSS) right after the lessons window is shown, once
#     the greeting is over and after the idle seconds below (the narrator
#     lets go of its kept pictures once it has rested a few seconds), and
#     TIPP10's right after its window is shown and once it is idle, started
#     after each run of the program;
#   - CPU time (utime+stime) and wake-ups (context switches of every thread)
#     over 10 idle seconds after the greeting;
#   - a memory soak: the program's windows kept busy (typing along and timed
#     practice in turn, each opened afresh every two minutes and typed into
#     at eight keys a second, bench/soak_host.cpp) for SOAK seconds, resident
#     memory read every 30 s; growth between the second quarter and the last
#     is what a leak would show.
# Usage: scripts/bench-startup.sh [path/to/keytrava] [runs] [soak seconds]
#   (soak seconds: 3600 unless given; 0 leaves the soak out)
set -euo pipefail

BIN=${1:-build/keytrava}
RUNS=${2:-5}
SOAK_SECONDS=${3:-3600}
IDLE_SECONDS=10
LESSONS_MIN_WIDTH=700      # the lessons window is 807 px wide
NOTICE_TITLE='CHÚ Ý!'

need() {
    local missing=()
    for tool in Xvfb xdotool xwininfo; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq xvfb xdotool x11-utils >/dev/null
}
need

# The peer: TIPP10, from its Debian package. Without it the comparison is
# left out and the rest is measured all the same.
PEER=$(command -v tipp10 || true)
if [ -z "$PEER" ] && command -v apt-get >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq tipp10 >/dev/null 2>&1 || true
    PEER=$(command -v tipp10 || true)
fi

[ -x "$BIN" ] || { echo "no program at $BIN (build it first)" >&2; exit 1; }
BIN=$(readlink -f "$BIN")
HZ=$(getconf CLK_TCK)

DISPLAY_NUM=97
while [ -e /tmp/.X11-unix/X$DISPLAY_NUM ] || [ -e /tmp/.X$DISPLAY_NUM-lock ]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
export DISPLAY=:$DISPLAY_NUM
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
APP_PID=""
PEER_PID=""
SOAK_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$PEER_PID" ] && kill "$PEER_PID" 2>/dev/null || true
    [ -n "$SOAK_PID" ] && kill "$SOAK_PID" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

now() { date +%s.%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
switches() {   # voluntary + involuntary, all threads
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {print s}'
}
threads() { ls "/proc/$1/task" | wc -l; }

# Visible top-level windows of the program: "id width name" per line.
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        local w
        w=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')
        echo "$id ${w:-0} $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Waits until no thread of the process has woken for three seconds (the
# greeting's pauses between sentences are shorter than that but can pass a
# second without a clock tick of CPU), two minutes at most.
wait_quiet() {
    local prev cur quiet=0 _
    prev=$(switches "$1")
    for _ in $(seq 240); do
        sleep 0.5
        cur=$(switches "$1")
        if [ "$cur" = "$prev" ]; then quiet=$((quiet + 1)); else quiet=0; fi
        prev=$cur
        [ $quiet -ge 6 ] && break
    done
}

# The peer's resident memory, as the program's: right after its window is
# shown (as long after the first window as the lessons window comes after
# ours) and once it is idle. Prints "shown idle" in KiB.
PEER_PID=""
peer_memory() {
    "$PEER" >/dev/null 2>&1 &
    PEER_PID=$!
    local shown="" _
    for _ in $(seq 4000); do
        [ -n "$(visible_windows "$PEER_PID" | head -n 1)" ] && break
        sleep 0.005
    done
    sleep 1.5
    shown=$(rss_kib "$PEER_PID")
    wait_quiet "$PEER_PID"
    echo "$shown $(rss_kib "$PEER_PID")"
    kill "$PEER_PID" 2>/dev/null || true
    wait "$PEER_PID" 2>/dev/null || true
    PEER_PID=""
}
[ -n "$PEER" ] && { timeout 10 "$PEER" >/dev/null 2>&1 || true; }   # its first-start set-up

results=()
firsts=()
own_shown=()
own_idle=()
own_settled=()
peer_shown=()
peer_idle=()
for run in $(seq "$RUNS"); do
    t0=$(now)
    LOG=$(mktemp /tmp/keytrava-bench.XXXXXX)
    "$BIN" >"$LOG" 2>&1 &
    APP_PID=$!

    # The first window: the notice box (shown during the lessons window's
    # load) or the lessons window itself.
    first=""
    for _ in $(seq 4000); do
        first=$(visible_windows "$APP_PID" | head -n 1)
        [ -n "$first" ] && break
        sleep 0.005
    done
    t_first=$(now)
    [ -n "$first" ] || { echo "run $run: no window appeared; program output:" >&2; cat "$LOG" >&2; exit 1; }

    answered=$t_first
    notice=$(visible_windows "$APP_PID" | awk -v t="$NOTICE_TITLE" 'index($0, t) {print $1; exit}')
    if [ -n "$notice" ]; then
        xdotool windowfocus --sync "$notice" 2>/dev/null || true
        answered=$(now)
        xdotool key Return
    fi

    lessons=""
    for _ in $(seq 4000); do
        lessons=$(visible_windows "$APP_PID" | awk -v m="$LESSONS_MIN_WIDTH" -v t="$NOTICE_TITLE" '$2 >= m && !index($0, t) {print $1; exit}')
        [ -n "$lessons" ] && break
        sleep 0.005
    done
    t_shown=$(now)
    [ -n "$lessons" ] || { echo "run $run: the lessons window did not appear; program output:" >&2; cat "$LOG" >&2; exit 1; }
    rss_shown=$(rss_kib "$APP_PID")

    wait_quiet "$APP_PID"
    rss_idle=$(rss_kib "$APP_PID")

    cpu0=$(cpu_ticks "$APP_PID"); sw0=$(switches "$APP_PID")
    sleep "$IDLE_SECONDS"
    cpu1=$(cpu_ticks "$APP_PID"); sw1=$(switches "$APP_PID")
    rss_settled=$(rss_kib "$APP_PID")
    nthreads=$(threads "$APP_PID")

    startup=$(awk -v a="$t0" -v b="$t_first" -v c="$answered" -v d="$t_shown" 'BEGIN {printf "%.4f", (b - a) + (d - c)}')
    first_s=$(awk -v a="$t0" -v b="$t_first" 'BEGIN {printf "%.4f", b - a}')
    cpu_ms=$(( (cpu1 - cpu0) * 1000 / HZ ))
    wakeups=$((sw1 - sw0))
    printf 'run %d: start-up %.3f s (first window %.3f s), RSS %d KiB shown / %d KiB greeting over / %d KiB %d s later, idle %d s: CPU %d ms, %d context switches, %d threads\n' \
        "$run" "$startup" "$first_s" "$rss_shown" "$rss_idle" "$rss_settled" "$IDLE_SECONDS" "$IDLE_SECONDS" "$cpu_ms" "$wakeups" "$nthreads"
    results+=("$startup")
    firsts+=("$first_s")
    own_shown+=("$rss_shown")
    own_idle+=("$rss_idle")
    own_settled+=("$rss_settled")

    kill -0 "$APP_PID" 2>/dev/null || { echo "run $run: the program ended by itself; its output:" >&2; cat "$LOG" >&2; exit 1; }
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    rm -f "$LOG"
    if [ -n "$PEER" ]; then
        read -r ps pi < <(peer_memory)
        printf 'run %d: TIPP10 RSS %d KiB shown / %d KiB idle\n' "$run" "$ps" "$pi"
        peer_shown+=("$ps")
        peer_idle+=("$pi")
    fi
done

printf '%s\n' "${results[@]}" | sort -n | awk '{a[NR] = $1} END {printf "median start-up over %d runs: %.3f s\n", NR, a[int((NR + 1) / 2)]}'
printf '%s\n' "${firsts[@]}" | sort -n | awk '{a[NR] = $1} END {printf "median first window over %d runs: %.3f s\n", NR, a[int((NR + 1) / 2)]}'
mid() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
printf 'resident memory, median over %d runs: %s KiB with the lessons window shown, %s KiB once the greeting is over, %s KiB %d s later\n' \
    "$RUNS" "$(mid "${own_shown[@]}")" "$(mid "${own_idle[@]}")" "$(mid "${own_settled[@]}")" "$IDLE_SECONDS"
if [ -n "$PEER" ]; then
    per() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
    printf 'resident memory of TIPP10 in the same runs: %s KiB shown, %s KiB idle; Keytrava against it: %s shown, %s once the greeting is over, %s %d s later\n' \
        "$(mid "${peer_shown[@]}")" "$(mid "${peer_idle[@]}")" \
        "$(per "$(mid "${own_shown[@]}")" "$(mid "${peer_shown[@]}")")" \
        "$(per "$(mid "${own_idle[@]}")" "$(mid "${peer_idle[@]}")")" \
        "$(per "$(mid "${own_settled[@]}")" "$(mid "${peer_idle[@]}")")" "$IDLE_SECONDS"
fi

# The first window, against the plainest Qt program (last: the programs it
# starts are ended at their first window, which the runs above should not see).
BENCH_DIR=$(dirname "$BIN")/bench
if [ ! -x "$BENCH_DIR/kt_xstartup" ] || [ ! -x "$BENCH_DIR/kt_bare_startup" ]; then
    cmake --build "$(dirname "$BIN")" --target kt_xstartup kt_bare_startup >/dev/null
fi
median() { sort -n | awk '{a[NR] = $1} END {if (NR) print a[int((NR + 1) / 2)]; else print "nan"}'; }
quartiles() { sort -n | awk '{a[NR] = $1} END {if (NR) printf "%s-%s", a[int(NR / 4) + 1], a[int(NR * 3 / 4)]; else print "nan"}'; }
# One start of each program in turn, so that a slow spell of the machine
# falls on all alike.
FIRST_RUNS=$(( RUNS < 15 ? 15 : RUNS ))
own_times=()
bare_times=()
peer_times=()
for _ in $(seq "$FIRST_RUNS"); do
    own_times+=("$("$BENCH_DIR/kt_xstartup" 1 "$BIN" 2>/dev/null | grep -v timeout || true)")
    bare_times+=("$("$BENCH_DIR/kt_xstartup" 1 "$BENCH_DIR/kt_bare_startup" 2>/dev/null | grep -v timeout || true)")
    if [ -n "$PEER" ]; then
        peer_times+=("$("$BENCH_DIR/kt_xstartup" 1 "$PEER" 2>/dev/null | grep -v timeout || true)")
    fi
done
own=$(printf '%s\n' "${own_times[@]}" | grep . | median)
bare=$(printf '%s\n' "${bare_times[@]}" | grep . | median)
printf 'first window, median of %d alternating runs: %s ms (quartiles %s); the plainest Qt message box: %s ms (%s); ratio %s\n' \
    "$FIRST_RUNS" "$own" "$(printf '%s\n' "${own_times[@]}" | grep . | quartiles)" \
    "$bare" "$(printf '%s\n' "${bare_times[@]}" | grep . | quartiles)" \
    "$(awk -v a="$own" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')"
if [ -n "$PEER" ]; then
    peer=$(printf '%s\n' "${peer_times[@]}" | grep . | median)
    printf 'first window of TIPP10 in the same runs: %s ms (quartiles %s); Keytrava against it: %s\n' \
        "$peer" "$(printf '%s\n' "${peer_times[@]}" | grep . | quartiles)" \
        "$(awk -v a="$own" -v b="$peer" 'BEGIN {printf "%.2f", a / b}')"
else
    echo "first window of TIPP10: not measured (its Debian package, tipp10, could not be installed)"
fi

# Instructions of the main thread up to the first picture sent to the screen
# (the first flush of a window), counted by callgrind: the same on every run,
# so small changes show where the times above are too noisy.
first_flush_instructions() {
    local out
    out=$(mktemp -d /tmp/keytrava-callgrind.XXXXXX)
    valgrind --tool=callgrind --dump-before='QBackingStore::flush*' --separate-threads=yes \
        --callgrind-out-file="$out/cg.%p" "$1" >/dev/null 2>&1 &
    local vg=$! first="" _
    # The program is ended once the first dump is written.
    for _ in $(seq 1200); do
        first=$(ls "$out"/cg.*.1-01 2>/dev/null | head -1)
        [ -n "$first" ] && break
        kill -0 "$vg" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    kill "$vg" 2>/dev/null || true
    wait "$vg" 2>/dev/null || true
    if [ -n "$first" ]; then
        callgrind_annotate "$first" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); printf "%.1f", $1 / 1e6}'
    else
        printf 'nan'
    fi
    rm -rf "$out"
}
if command -v valgrind >/dev/null && command -v callgrind_annotate >/dev/null; then
    own_ir=$(first_flush_instructions "$BIN")
    bare_ir=$(first_flush_instructions "$BENCH_DIR/kt_bare_startup")
    printf 'instructions to the first picture (main thread): %s M; the plainest Qt message box: %s M; ratio %s\n' \
        "$own_ir" "$bare_ir" "$(awk -v a="$own_ir" -v b="$bare_ir" 'BEGIN {printf "%.2f", a / b}')"
    if [ -n "$PEER" ]; then
        peer_ir=$(first_flush_instructions "$PEER")
        printf 'instructions to the first picture of TIPP10 (main thread): %s M; Keytrava against it: %s\n' \
            "$peer_ir" "$(awk -v a="$own_ir" -v b="$peer_ir" 'BEGIN {printf "%.2f", a / b}')"
    fi
else
    echo "instructions to the first picture: valgrind not found, skipped"
fi

# The memory soak, last: it takes the longest.
if [ "$SOAK_SECONDS" -gt 0 ]; then
    [ -x "$BENCH_DIR/kt_soak_host" ] || cmake --build "$(dirname "$BIN")" --target kt_soak_host >/dev/null
    SOAK_LOG=$(mktemp /tmp/keytrava-soak.XXXXXX)
    "$BENCH_DIR/kt_soak_host" 120 >"$SOAK_LOG" 2>&1 &
    SOAK_PID=$!
    samples=()
    for ((t = 30; t <= SOAK_SECONDS; t += 30)); do
        sleep 30
        kill -0 "$SOAK_PID" 2>/dev/null || { echo "soak: the host ended by itself; its output:" >&2; cat "$SOAK_LOG" >&2; exit 1; }
        samples+=("$(rss_kib "$SOAK_PID")")
    done
    turns=$(grep -c '^TURN ' "$SOAK_LOG" || true)
    kill "$SOAK_PID" 2>/dev/null || true
    wait "$SOAK_PID" 2>/dev/null || true
    SOAK_PID=""
    rm -f "$SOAK_LOG"
    printf '%s\n' "${samples[@]}" | awk -v secs="$SOAK_SECONDS" -v turns="$turns" '
        {a[NR] = $1; if ($1 > hi) hi = $1}
        END {
            q = int(NR / 4); if (q < 1) q = 1
            for (i = q + 1; i <= 2 * q; i++) { s2 += a[i]; n2++ }
            for (i = NR - q + 1; i <= NR; i++) { s4 += a[i]; n4++ }
            if (!n2) { s2 = a[1]; n2 = 1 }
            printf "soak of %d s (%d turns): resident memory %d KiB after 30 s, %d KiB at the end, %d KiB at most;\n", secs, turns, a[1], a[NR], hi
            printf "  mean of the second quarter %d KiB, of the last quarter %d KiB: growth %+d KiB\n", s2 / n2, s4 / n4, s4 / n4 - s2 / n2
        }'
fi
