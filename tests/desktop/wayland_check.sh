#!/bin/bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the program on a Wayland desktop: a headless sway, the program's
# real windows (window_probe, from tests/input) run natively on Wayland and
# through XWayland, keys typed with wtype, clicks made through sway's seat.
# Not part of the CTest run: it installs packages (as root) and runs a
# compositor. One command:
#
#   tests/desktop/wayland_check.sh [wayland|xcb|both]     # both by default
#
# Prints PASS or FAIL per check and platform, and exits non-zero on a
# failure:
#   keys       a typing-along sentence typed while the narrator appears and
#              talks reaches the box whole;
#   narrator   the narrator is inside the lessons window (natively: drawn in
#              it, no window of its own);
#   game-narrator  the narrator greets inside the game window;
#   fit        the game window fits the screen (at any SCALE);
#   box        the method question box stays above the practice window
#              after a click on the window, and takes the answer typed.
# Screenshots (grim) are kept in $WORK/shots for a person to look at: the
# lessons window with the narrator while typing and after, the game, the
# practice window with its question box before and after the click. sway
# runs as the user "nobody" when the script runs as root, with a runtime
# folder of its own; the probe's output per run is kept in $WORK. SCALE
# (1 by default; 1.25, 1.5) runs the desktop at that scale; DELAY is the ms
# between keys (60).
set -u
MODES=${1:-both}
[ "$MODES" = both ] && MODES="wayland xcb"
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
WORK=${WORK:-$(mktemp -d /tmp/waylandcheck.XXXXXX)}
mkdir -p "$WORK/shots"
chmod 755 "$WORK"
BUILD=${BUILD:-$WORK/build}
DELAY=${DELAY:-60}
SCALE=${SCALE:-1}

if ! command -v sway >/dev/null || ! command -v wtype >/dev/null || ! command -v grim >/dev/null \
    || ! command -v Xwayland >/dev/null || ! command -v python3 >/dev/null \
    || ! dpkg -s qt6-wayland >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        sway wtype grim qt6-wayland xwayland python3 >/dev/null || exit 1
fi
# shellcheck source-path=SCRIPTDIR source=../input/im_check_common.sh
. "$ROOT/tests/input/im_check_common.sh"
imcheck_build_probe window_probe

# ---- The desktop ---------------------------------------------------------

SWAY="" PROBE="" KEYBOARD=""
cleanup() {
    [ -n "$PROBE" ] && kill "$PROBE" 2>/dev/null
    [ -n "$KEYBOARD" ] && kill "$KEYBOARD" 2>/dev/null
    [ -n "$SWAY" ] && kill "$SWAY" 2>/dev/null
}
trap cleanup EXIT

RUN=$WORK/run          # the session's runtime folder
mkdir -p "$RUN" "$WORK/config"
chmod 700 "$RUN"
cat > "$WORK/sway.config" <<EOF
output HEADLESS-1 resolution 1024x768 scale $SCALE
xwayland enable
default_border normal
exec sh -c 'echo "\$DISPLAY" > $RUN/display'
EOF
chmod 644 "$WORK/sway.config"
AS_USER=()
if [ "$(id -u)" = 0 ]; then
    # sway does not run as root: the session, sway and the program, is
    # nobody's, with its runtime and settings folders.
    chown nobody:nogroup "$RUN" "$WORK/config"
    AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${AS_USER[@]}" env -i PATH=/usr/bin:/bin HOME="$RUN" XDG_RUNTIME_DIR="$RUN" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$WORK/sway.config" >"$WORK/sway.log" 2>&1 &
SWAY=$!
for _ in $(seq 50); do
    [ -S "$RUN/wayland-1" ] && [ -s "$RUN/display" ] && break
    sleep 0.2
done
if [ ! -S "$RUN/wayland-1" ]; then
    echo "sway did not start; see $WORK/sway.log" >&2
    exit 1
fi
# The tools (swaymsg, wtype, grim) may run as root: the sockets let them in.
export XDG_RUNTIME_DIR=$RUN WAYLAND_DISPLAY=wayland-1
SWAYSOCK=$(ls "$RUN"/sway-ipc.*.sock)
export SWAYSOCK
XDISPLAY=$(cat "$RUN/display")
unset DISPLAY
# The desktop has no input devices: each wtype run would be the seat's only
# keyboard, coming and going, and the keys it types before a program has
# taken the new keyboard are lost. A wtype that only waits keeps one there.
wtype -s 86400000 &
KEYBOARD=$!
sleep 0.5

# The program's windows in sway's tree, one a line: focused (0/1), stacking
# position among the floating windows (higher is above), x y w h, title.
views() {
    swaymsg -t get_tree | python3 -c '
import json, sys
tree = json.load(sys.stdin)
def walk(node, floating_order=None):
    for i, child in enumerate(node.get("floating_nodes", [])):
        walk(child, i)
    for child in node.get("nodes", []):
        walk(child, floating_order)
    if node.get("pid") and node.get("visible", True):
        r = node["rect"]
        print(int(node.get("focused", False)), -1 if floating_order is None else floating_order,
              r["x"], r["y"], r["width"], r["height"], node.get("name") or "", sep="\t")
walk(tree)'
}

# Waits (up to 5 s) for one of the program's windows to have the keyboard.
wait_focused() {
    for _ in $(seq 50); do
        views | grep -q '^1' && return
        sleep 0.1
    done
}

type_keys() {
    wtype -d "$DELAY" "$@"
}

click() {
    swaymsg seat - cursor set "$1" "$2" >/dev/null
    swaymsg seat - cursor press button1 >/dev/null
    swaymsg seat - cursor release button1 >/dev/null
}

shot() {
    grim "$WORK/shots/$PLATFORM-$1.png" 2>>"$WORK/grim.log" && echo "    screenshot $WORK/shots/$PLATFORM-$1.png"
}

FAILS=0
report() {   # report PASS|FAIL check details
    printf '%s\t%s\t%s\t%s\n' "$1" "$PLATFORM" "$2" "$3"
    [ "$1" = PASS ] || FAILS=$((FAILS + 1))
}

# Starts the probe on the platform with the given arguments; waits for its
# mode to have started.
start_probe() {
    LOG=$WORK/$PLATFORM-$1.log
    shift
    rm -f "$WORK/cmd"
    mkfifo "$WORK/cmd"
    exec 9<>"$WORK/cmd"
    # The program runs as the session's user (XWayland lets no one else in).
    local platform=(QT_QPA_PLATFORM=wayland)
    [ "$PLATFORM" = xcb ] && platform=(QT_QPA_PLATFORM=xcb DISPLAY="$XDISPLAY")
    "${AS_USER[@]}" env HOME="$RUN" XDG_RUNTIME_DIR="$RUN" WAYLAND_DISPLAY=wayland-1 \
        XDG_CONFIG_HOME="$WORK/config" GSETTINGS_BACKEND=keyfile QT_IM_MODULE=none "${platform[@]}" \
        "$PROBE_BIN" "$@" <"$WORK/cmd" >"$LOG" 2>&1 &
    PROBE=$!
    for _ in $(seq 100); do
        grep -aq '^STARTED$\|^DIALOG:' "$LOG" && break
        sleep 0.1
    done
}

stop_probe() {
    kill "$PROBE" 2>/dev/null
    wait "$PROBE" 2>/dev/null
    exec 9>&-
    PROBE=""
}

ask() {   # ask COMMAND PREFIX: the probe's last answer line with PREFIX
    echo "$1" >&9
    sleep 0.5
    grep -a "^$2" "$LOG" | tail -1 | cut -c$((${#2} + 1))-
}

# ---- The checks -----------------------------------------------------------

check_lessons() {
    local want="bạn bè bên nhau." keys="ba5n be2 be6n nhau." got narrator narrator_during apps
    start_probe lessons --typealong --narrator
    # Typing along begins: as soon as the desktop gives the window the
    # keyboard, keys are typed while the narrator appears and talks.
    wait_focused
    type_keys "${keys:0:6}"
    narrator_during=$(ask narrator NARRATOR:)
    shot lessons-typing
    type_keys "${keys:6}"
    sleep 1.5
    got=$(ask show SHOW:)
    narrator=$(ask narrator NARRATOR:)
    if [ "$got" = "$want" ] && ! grep -aq 'wl_keyboard.leave' "$LOG"; then
        report PASS keys "\"$got\" (narrator then: $narrator_during)"
    else
        report FAIL keys "typed \"$want\", the box holds \"$got\" (narrator then: $narrator_during); log $LOG"
        grep -a '^TYPED:' "$LOG" | sed 's/^/    /' | tail -20
    fi
    # Inside the lessons window: drawn in it natively; on X11 a window of
    # its own whose place on the screen lies inside the lessons window's
    # (sway's tree when sway shows it, else where the program put it).
    apps=$(views)
    local inside=0 detail
    case "$PLATFORM" in
    wayland)
        [[ "$narrator" == window*inside=1* ]] && [ "$(printf '%s\n' "$apps" | grep -c .)" = 1 ] && inside=1
        detail="$narrator; sway shows $(printf '%s\n' "$apps" | grep -c .) window(s)" ;;
    xcb)
        [[ "$narrator" == desktop*shown=1*inside=1* ]] && inside=1
        detail="$narrator" ;;
    esac
    if [ "$inside" = 1 ]; then
        report PASS narrator "$detail"
    else
        report FAIL narrator "$detail; log $LOG"
        printf '%s\n' "$apps" | sed 's/^/    /'
    fi
    shot lessons
    stop_probe
}

check_game() {
    local narrator screen game x y w h
    start_probe game --game --narrator --welcome
    sleep 3
    narrator=$(ask narrator NARRATOR:)
    report "$( [[ "$narrator" == *shown=1*inside=1* ]] && echo PASS || echo FAIL)" game-narrator "$narrator"
    # The fixed-size game window fits the screen (in the desktop's scaled
    # pixels), its frame included.
    screen=$(swaymsg -t get_outputs | python3 -c 'import json, sys; r = json.load(sys.stdin)[0]["rect"]; print(r["width"], r["height"])')
    game=$(views | sort -t$'\t' -k5,5nr | head -1)
    IFS=$'\t' read -r _ _ x y w h _ <<<"$game"
    if [ -n "$game" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${screen% *}" ] \
        && [ $((y + h)) -le "${screen#* }" ]; then
        report PASS fit "game window ${w}x$h at $x,$y on a ${screen/ /x} screen (scale $SCALE)"
    else
        report FAIL fit "game window ${w}x$h at $x,$y on a ${screen/ /x} screen (scale $SCALE)"
    fi
    shot game
    stop_probe
}

check_box() {
    local title box window focused_after above bx wx wy ww wh answer
    start_probe practice --practice "$ROOT/data/Baitap VNI/Vni01.txt" --level 0 --real-boxes
    sleep 1.5
    title=$(grep -a '^DIALOG:' "$LOG" | head -1 | cut -c8- | cut -f1)
    shot question
    # The practice window: the program's largest window; the box: the one
    # with the question's title.
    window=$(views | sort -t$'\t' -k5,5nr | head -1)
    box=$(views | awk -F'\t' -v t="$title" 'index($7, t) == 1' | head -1)
    if [ -z "$title" ] || [ -z "$box" ] || [ "$box" = "$window" ]; then
        report FAIL box "no question box seen (title \"$title\"); log $LOG"
        views | sed 's/^/    /'
        stop_probe
        return
    fi
    IFS=$'\t' read -r _ _ wx wy ww wh _ <<<"$window"
    IFS=$'\t' read -r _ _ bx _ _ _ _ <<<"$box"
    # A click on the practice window, away from the box.
    if [ "$bx" -gt $((wx + 60)) ]; then click $((wx + 30)) $((wy + wh / 2)); else click $((wx + ww - 30)) $((wy + wh / 2)); fi
    sleep 1.5
    shot question-after-click
    box=$(views | awk -F'\t' -v t="$title" 'index($7, t) == 1' | head -1)
    window=$(views | sort -t$'\t' -k5,5nr | head -1)
    focused_after=$(cut -f1 <<<"$box")
    above=0
    [ -n "$box" ] && [ "$(cut -f2 <<<"$box")" -gt "$(cut -f2 <<<"$window")" ] && above=1
    # The learner answers with the keyboard: Enter takes the default (Yes).
    type_keys -k Return
    sleep 1
    answer=$(grep -a '^ANSWER:' "$LOG" | tail -1 | cut -c8-)
    if [ "$above" = 1 ] && [ "$focused_after" = 1 ] && [ -n "$answer" ]; then
        report PASS box "\"$title\" above the practice window with the keyboard after the click; answered $answer"
    else
        report FAIL box "\"$title\": above=$above focused=$focused_after answer=\"$answer\"; log $LOG"
        views | sed 's/^/    /'
    fi
    stop_probe
}

for PLATFORM in $MODES; do
    case "$PLATFORM" in wayland | xcb) ;; *) echo "unknown platform $PLATFORM" >&2; exit 2 ;; esac
    check_lessons
    check_game
    check_box
done
cleanup
trap - EXIT
echo "$FAILS check(s) failed; logs in $WORK, screenshots in $WORK/shots" >&2
[ "$FAILS" -eq 0 ]
