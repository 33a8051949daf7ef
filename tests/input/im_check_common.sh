# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of ibus_unikey_check.sh and fcitx_unikey_check.sh; sourced,
# not run. Expects ROOT, WORK, BUILD and DELAY to be set.

# Builds a probe program (ibus_probe, or the target named) and sets PROBE_BIN.
imcheck_build_probe() {
    local target=${1:-ibus_probe}
    cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null && cmake --build "$BUILD" --target "$target" >/dev/null || exit 1
    PROBE_BIN=$(find "$BUILD" -name "$target" -type f -perm -u+x | head -1)
}

# Starts a virtual X server (XVFB holds its pid) and a session bus (its pid
# in $WORK/dbus.pid).
imcheck_start_display() {
    DISP=:$((50 + RANDOM % 40))
    export DISPLAY=$DISP
    Xvfb "$DISP" -screen 0 1024x768x24 >"$WORK/xvfb.log" 2>&1 &
    XVFB=$!
    sleep 1
    DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$WORK/dbus.pid" | head -1)
    export DBUS_SESSION_BUS_ADDRESS
}

# Focuses the probe's window: the one it names (WINDOW:id), else ibus_probe's.
imcheck_focus() {
    local id
    id=$(grep -a '^WINDOW:' "$WORK/probe.log" 2>/dev/null | tail -1 | cut -d: -f2)
    [ -n "$id" ] || id=$(xdotool search --name ibus_probe | head -1)
    xdotool windowfocus "$id" 2>/dev/null
    sleep 0.3
}

# Starts the probe with the given arguments, reading commands from file
# descriptor 9 (PROBE holds its pid), and gives it the focus.
imcheck_start_probe() {
    rm -f "$WORK/cmd"
    mkfifo "$WORK/cmd"
    exec 9<>"$WORK/cmd"
    "$PROBE_BIN" "$@" <"$WORK/cmd" >"$WORK/probe.log" 2>&1 &
    PROBE=$!
    sleep 2
    imcheck_focus
}

# A word left in pre-edit, then each of the program's own changes; prints
# "change<TAB>what the two boxes hold" for each.
imcheck_settle() {
    local change last
    for change in clear "set X" focus; do
        echo clear >&9
        sleep 0.3
        imcheck_focus
        xdotool type --delay "$DELAY" "anh nhau"
        sleep 0.5
        echo "$change" >&9
        sleep 1
        echo show >&9
        sleep 0.5
        last=$(grep '^BOXES:' "$WORK/probe.log" | tail -1)
        echo "$change	${last#BOXES:}"
        xdotool key Escape
    done
}

# ---- "windows" mode: the program's real windows (window_probe) ----------
# Expects PROBE_BIN to be window_probe, METHOD, and a function
# imcheck_select_engine that turns the engine on for a newly started probe.
# PROBE_EXTRA (an array) holds further probe arguments; ENGLISH=1 puts the
# built-in layer's switch on E (it starts on V, as in the program).

# The keys that type a Unicode text with the method: each mark right after
# its letter, words as they stand, trailing blanks kept.
imcheck_keys() {
    local text=$2 keys
    keys=$(printf '%s\n' "$text" | tr ' ' '\n' | grep -v '^$' \
        | python3 "$HERE/unikey_keys.py" "$1" now | cut -f1 | paste -sd' ')
    printf '%s%s' "$keys" "${text##*[! ]}"
}

# The probe's output since the last mark.
imcheck_since() {
    tail -n +$((MARK + 1)) "$WORK/probe.log"
}

imcheck_mark() {
    MARK=$(wc -l < "$WORK/probe.log")
}

# Starts the window probe for one window; NAME names its kept log.
imcheck_window_start() {
    CASELOG=$WORK/$1.log
    shift
    [ "${ENGLISH:-0}" = 1 ] && set -- "$@" --english
    imcheck_start_probe "$@" "${PROBE_EXTRA[@]}"
    imcheck_select_engine
    sleep 0.5
    imcheck_focus
    MARK=0
}

imcheck_window_stop() {
    kill "$PROBE" 2>/dev/null
    wait "$PROBE" 2>/dev/null
    exec 9>&-
    PROBE=""
    cp "$WORK/probe.log" "$CASELOG"
}

# Types TEXT through the engine into the focused box.
imcheck_type() {
    local keys
    keys=$(imcheck_keys "$METHOD" "$1")
    imcheck_focus
    xdotool type --delay "$DELAY" -- "$keys"
    sleep 1.5
}

# Types the last TARGET the probe printed since the mark.
imcheck_type_target() {
    TARGET=$(imcheck_since | grep -a '^TARGET:' | tail -1 | cut -c8-)
    imcheck_type "$TARGET"
}

# What the box holds now (the probe's "show").
imcheck_box_now() {
    echo show >&9
    sleep 0.5
    imcheck_since | grep -a '^SHOW:' | tail -1 | cut -c6-
}

# PASS or FAIL for one case: the probe's output since the mark holds a line
# matching PATTERN, and the box is empty again afterwards (the window emptied
# it for the next sentence, and no word of the input method came back) or,
# with a third argument "kept", holds the whole TARGET (a timed level's last
# line stays in place). A failure shows the last text the box got and the
# case's events.
imcheck_expect() {
    local name=$1 pattern=$2 last left want=""
    [ "${3:-}" = kept ] && want=$TARGET
    last=$(imcheck_since | grep -a '^TYPED:' | grep -av '^TYPED:$' | tail -1 | cut -c7-)
    left=$(imcheck_box_now)
    if imcheck_since | grep -aq -- "$pattern" && [ "$left" = "$want" ]; then
        printf 'PASS\t%s\t%s\t"%s"\n' "$METHOD" "$name" "$TARGET"
    else
        printf 'FAIL\t%s\t%s\t"%s"\tlast typed "%s", box then holds "%s"; log %s\n' \
            "$METHOD" "$name" "$TARGET" "$last" "$left" "$CASELOG"
        imcheck_since | grep -a '^IM:\|^TYPED:\|^HELD:\|^DIALOG:' | sed 's/^/    /' | tail -40
        FAILS=$((FAILS + 1))
    fi
}

# Typing along: the last scripted step of the sentence was reached and Enter
# blinks; Return then empties the box for the next sentence.
imcheck_expect_typealong() {
    local name=$1 step left seen
    step=$(imcheck_since | grep -a '^STEP:' | tail -1 | cut -c6-)
    seen=$(imcheck_since | grep -a '^STEP:' | sort -u | wc -l)
    xdotool key Return
    left=$(imcheck_box_now)
    if imcheck_since | grep -aq '^ENTERBLINK$' && [ -n "$step" ] && [ "${step%%/*}" = "${step:0:1}${step##*/}" ] \
        && [ -z "$left" ]; then
        printf 'PASS\t%s\ttyping along\t"%s"\tlast step %s (%s scripted states passed)\n' \
            "$METHOD" "$name" "$step" "$seen"
    else
        printf 'FAIL\t%s\ttyping along\t"%s"\tlast step %s (%s scripted states passed), box after Return holds "%s"; log %s\n' \
            "$METHOD" "$name" "${step:-none}" "$seen" "$left" "$CASELOG"
        imcheck_since | grep -a '^IM:\|^TYPED:\|^STEP:\|^MISSES:\|^DIALOG:' | sed 's/^/    /' | tail -60
        FAILS=$((FAILS + 1))
    fi
}

# The game in typing mode: the bank entries given (positions in the full
# bank), each answered right.
imcheck_game() {
    local entry
    imcheck_window_start game --game
    for entry in "$@"; do
        imcheck_mark
        echo "entry $entry" >&9
        sleep 1.5
        imcheck_type_target
        imcheck_expect "game entry $entry" '^ACCEPTED$'
    done
    imcheck_window_stop
}

# The practice window with FILE at LEVEL: the lines given (0-based), each
# typed to the end; "all" types every line that has a sentence.
imcheck_practice() {
    local name=$1 file=$2 level=$3 line lines count after
    shift 3
    imcheck_window_start "$name" --practice "$file" --level "$level" --method "$METHOD"
    count=$(grep -a '^LINES:' "$WORK/probe.log" | cut -c7-)
    lines=("$@")
    [ "${1:-}" = all ] && mapfile -t lines < <(seq 0 $((count - 1)))
    for line in "${lines[@]}"; do
        imcheck_mark
        echo "line $line" >&9
        sleep 1
        [ -n "$(imcheck_since | grep -a '^TARGET:' | tail -1 | cut -c8-)" ] || continue
        imcheck_type_target
        # At a timed level the last line of the list stays after it is done.
        after=""
        [ "$level" -lt 3 ] && [ "$line" -eq $((count - 1)) ] && after=kept
        imcheck_expect "practice ${file##*/} level $level line $line" '^FINISHED:' ${after:+"$after"}
    done
    imcheck_window_stop
}

# Typing along in the lessons window: the sentences given, or "all".
imcheck_typealong() {
    local sentence sentences=("$@")
    imcheck_window_start typealong --typealong
    if [ "${1:-}" = all ]; then
        mapfile -t sentences < <(grep -a '^SENTENCE:' "$WORK/probe.log" | cut -c10-)
    fi
    for sentence in "${sentences[@]}"; do
        imcheck_mark
        imcheck_type "$sentence"
        imcheck_expect_typealong "$sentence"
    done
    imcheck_window_stop
}

# Every window case; FAILS counts the failures. GAME_ENTRIES (bank positions,
# "3 31 260") chooses the game's sentences. ALL=1 types every entry of the
# game's bank, every line of every exercise file (VNI files at level 0,
# Unicode files at level 4) and every typing-along sentence; ALL=game,
# ALL=practice or ALL=typealong (or a list of them) only those windows'.
imcheck_windows() {
    local file parts=${ALL:-0}
    FAILS=0
    [ "$parts" = 1 ] && parts=game,practice,typealong
    if [ "$parts" = 0 ]; then
        # shellcheck disable=SC2086
        imcheck_game ${GAME_ENTRIES:-3 31 260}
        imcheck_practice practice0 "$ROOT/data/Baitap VNI/Vni01.txt" 0 14
        imcheck_practice practice3 "$ROOT/data/Baitap VNI/Vni01.txt" 3 17
        imcheck_practice practice4 "$ROOT/data/Baitap UNI/Uni01.txt" 4 13 21
        imcheck_typealong "bạn bè bên nhau." "sung sướng."
        return
    fi
    case ",$parts," in *,game,*)
        # shellcheck disable=SC2046
        imcheck_game $(seq 0 260) ;;
    esac
    case ",$parts," in *,practice,*)
        for file in "$ROOT"/data/Baitap\ VNI/Vni*.txt; do
            imcheck_practice "practice-$(basename "$file" .txt)" "$file" 0 all
        done
        imcheck_practice practice3 "$ROOT/data/Baitap VNI/Vni01.txt" 3 17
        for file in "$ROOT"/data/Baitap\ UNI/Uni*.txt; do
            imcheck_practice "practice-$(basename "$file" .txt)" "$file" 4 all
        done ;;
    esac
    case ",$parts," in *,typealong,*) imcheck_typealong all ;; esac
}
