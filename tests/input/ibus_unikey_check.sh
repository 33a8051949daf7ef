#!/bin/bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks typing against the real Unikey engine of ibus, under Xvfb with
# xdotool. Not part of the CTest run: it installs packages (as root) and
# drives an X server. One command:
#
#   tests/input/ibus_unikey_check.sh ibus  telex|vni [keys.txt]   # through ibus-unikey
#   tests/input/ibus_unikey_check.sh layer telex|vni [keys.txt]   # through the built-in layer, no ibus
#   tests/input/ibus_unikey_check.sh settle                       # program changes during pre-edit
#   tests/input/ibus_unikey_check.sh windows telex|vni            # the program's own windows
#
# keys.txt holds one key sequence per line (a tab and anything after it is
# ignored; unikey_keys.py writes such files from a list of words). The
# table unikey_reference.tsv that tst_composer checks was recorded this way:
# "ibus" mode, every word of the program's texts in both methods, marks
# typed right after their letters and after the word, the last pre-edit
# before each commit kept (the engine restores words it does not accept as
# Vietnamese when they are committed; the built-in layer leaves them as
# typed). The first two modes print
# "keys<TAB>what the box got" per sequence; the pre-edit and commit events
# are in $WORK/probe.log. BATCH (sequences per typed line, 1) and DELAY (ms
# between keys, 40) tune the typing. "windows" mode types sentences into the
# game, practice and typing-along windows (window_probe.cpp, cases in
# im_check_common.sh), prints PASS or FAIL per case and exits non-zero on a
# failure; each window's log is kept in $WORK. ENGLISH=1 types with the
# program's own V/E switch on E (it starts on V).
set -u
MODE=${1:-ibus}
METHOD=${2:-telex}
LIST=${3:-}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
WORK=${WORK:-$(mktemp -d /tmp/unikeycheck.XXXXXX)}
mkdir -p "$WORK"
BUILD=${BUILD:-$WORK/build}
BATCH=${BATCH:-1}
DELAY=${DELAY:-40}

if ! command -v ibus-daemon >/dev/null || [ ! -x /usr/libexec/ibus-engine-unikey ] \
    || ! command -v xdotool >/dev/null || ! command -v Xvfb >/dev/null \
    || ! command -v dbus-daemon >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        ibus ibus-unikey xdotool xvfb dbus >/dev/null || exit 1
fi
# shellcheck source=im_check_common.sh
. "$HERE/im_check_common.sh"
if [ "$MODE" = windows ]; then imcheck_build_probe window_probe; else imcheck_build_probe; fi

if [ -z "$LIST" ] && [ "$MODE" != settle ] && [ "$MODE" != windows ]; then
    LIST="$WORK/keys.txt"
    if [ "$METHOD" = vni ]; then
        printf '%s\n' ba1 Danh91 tie6ng1 tieng61 nguo7i2 hoa2 thuy3 qua1 gia1 nghie6ng Vie65t Viet65 a11 u77 > "$LIST"
    else
        printf '%s\n' bas ddanhs tieengs tiengs nguwowif hoaf thuyr quas gias nghieeng Vieejt Vieetj ass www > "$LIST"
    fi
fi

PROBE="" XVFB=""
cleanup() {
    [ -n "$PROBE" ] && kill "$PROBE" 2>/dev/null
    [ "$MODE" != layer ] && ibus exit >/dev/null 2>&1
    [ -s "$WORK/dbus.pid" ] && kill "$(cat "$WORK/dbus.pid")" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
}
trap cleanup EXIT

imcheck_start_display
export GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$WORK/config"

PROBE_ARGS=()
if [ "$MODE" = layer ]; then
    export QT_IM_MODULE=compose
    PROBE_ARGS=(--layer "$METHOD")
else
    [ "$MODE" = settle ] && METHOD=telex
    gsettings set org.freedesktop.ibus.engine.unikey input-method "$METHOD"
    ibus-daemon --xim --panel=disable --config=/usr/libexec/ibus-memconf -d -r 2>/dev/null
    sleep 3
    export QT_IM_MODULE=ibus
fi

if [ "$MODE" = windows ]; then
    imcheck_select_engine() {
        ibus engine Unikey 2>/dev/null
        [ "$(ibus engine 2>/dev/null)" = Unikey ] || echo "the Unikey engine is not selected" >&2
    }
    PROBE_EXTRA=()
    imcheck_windows
    cleanup
    trap - EXIT
    echo "ibus-unikey $METHOD: $FAILS case(s) failed; window logs in $WORK" >&2
    [ "$FAILS" -eq 0 ]
    exit
fi
imcheck_start_probe "${PROBE_ARGS[@]}"
if [ "$MODE" != layer ]; then
    ibus engine Unikey 2>/dev/null
    [ "$(ibus engine 2>/dev/null)" = Unikey ] || echo "the Unikey engine is not selected" >&2
    sleep 0.5
fi

if [ "$MODE" = settle ]; then
    imcheck_settle
else
    # Sequences are typed BATCH to a line, each followed by a space (which
    # commits the word), the line ended by Return.
    N=0
    LINEKEYS=""
    while IFS=$'\t' read -r KEYS _REST || [ -n "$KEYS" ]; do
        [ -z "$KEYS" ] && continue
        LINEKEYS="$LINEKEYS$KEYS "
        N=$((N + 1))
        if [ $((N % BATCH)) -eq 0 ]; then
            xdotool type --delay "$DELAY" "$LINEKEYS"
            xdotool key Return
            LINEKEYS=""
            sleep 0.2
        fi
    done < "$LIST"
    if [ -n "$LINEKEYS" ]; then
        xdotool type --delay "$DELAY" "$LINEKEYS"
        xdotool key Return
    fi
    sleep 1
fi
exec 9>&-
cleanup
trap - EXIT
if [ "$MODE" != settle ]; then
    grep '^LINE:' "$WORK/probe.log" | sed 's/^LINE://' | tr ' ' '\n' | grep -v '^$' > "$WORK/words.txt"
    cut -f1 "$LIST" | grep -v '^$' | paste - "$WORK/words.txt"
    echo "typed $N sequences; event log: $WORK/probe.log" >&2
fi
