#!/bin/bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks typing through fcitx5 and its Unikey engine, under Xvfb with
# xdotool: the fcitx5 sibling of ibus_unikey_check.sh. Not part of the CTest
# run: it installs packages (as root) and drives an X server. One command:
#
#   tests/input/fcitx_unikey_check.sh fcitx telex|vni [keys.txt]  # a Unicode box
#   tests/input/fcitx_unikey_check.sh held  telex|vni [keys.txt]  # a VNI Windows HeldTextBox
#   tests/input/fcitx_unikey_check.sh settle [telex|vni]          # program changes during pre-edit
#   tests/input/fcitx_unikey_check.sh windows telex|vni           # the program's own windows
#
# fcitx5 runs with a profile of its own (in $WORK/config) whose only input
# method besides the US keyboard is Unikey, active from the start, with the
# chosen method and the engine's other options at their defaults. OUTPUT=vniwin
# makes the engine send VNI Windows characters (and tells the probe so);
# the default is Unicode. keys.txt holds one key sequence per line, as for
# ibus_unikey_check.sh. The typing modes print "keys<TAB>what the box got"
# per sequence ("held" adds a third column, the text the box holds); the
# pre-edit and commit events are in $WORK/probe.log. DELAY (ms between keys,
# 40) tunes the typing. "windows" mode types sentences into the game, practice
# and typing-along windows, as ibus_unikey_check.sh does, and prints PASS or
# FAIL per case (exit status non-zero on a failure); OUTPUT=vniwin and
# ENGLISH=1 (the program's own V/E switch on E) apply to it too.
set -u
MODE=${1:-fcitx}
METHOD=${2:-telex}
LIST=${3:-}
OUTPUT=${OUTPUT:-unicode}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
WORK=${WORK:-$(mktemp -d /tmp/fcitxcheck.XXXXXX)}
mkdir -p "$WORK"
BUILD=${BUILD:-$WORK/build}
DELAY=${DELAY:-40}

if ! command -v fcitx5 >/dev/null || [ ! -e /usr/share/fcitx5/inputmethod/unikey.conf ] \
    || [ ! -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so ] \
    || ! command -v xdotool >/dev/null || ! command -v Xvfb >/dev/null \
    || ! command -v dbus-daemon >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        fcitx5 fcitx5-unikey fcitx5-frontend-qt6 xdotool xvfb dbus >/dev/null || exit 1
fi
# shellcheck source=im_check_common.sh
. "$HERE/im_check_common.sh"
if [ "$MODE" = windows ]; then imcheck_build_probe window_probe; else imcheck_build_probe; fi

if [ "$MODE" = settle ]; then
    METHOD=${2:-telex}
elif [ -z "$LIST" ] && [ "$MODE" != windows ]; then
    LIST="$WORK/keys.txt"
    if [ "$METHOD" = vni ]; then
        printf '%s\n' ba1 to6t1 tot61 Danh91 tie6ng1 tieng61 nguo7i2 hoa2 thuy3 qua1 gia1 nghie6ng Vie65t Viet65 a11 u77 > "$LIST"
    else
        printf '%s\n' bas toots totos ddanhs tieengs tiengs nguwowif hoaf thuyr quas gias nghieeng Vieejt Vieetj ass www > "$LIST"
    fi
fi

# The profile: Unikey is the input method of the only group, on by default.
CONF="$WORK/config/fcitx5"
mkdir -p "$CONF/conf"
cat > "$CONF/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=unikey

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=unikey
Layout=

[GroupOrder]
0=Default
PROFILE
printf '[Behavior]\nActiveByDefault=True\nShareInputState=No\n' > "$CONF/config"
CHARSET=Unicode
[ "$OUTPUT" = vniwin ] && CHARSET="VNI Win"
if [ "$METHOD" = vni ]; then IM=VNI; else IM=Telex; fi
printf 'InputMethod=%s\nOutputCharset=%s\n' "$IM" "$CHARSET" > "$CONF/conf/unikey.conf"

PROBE="" XVFB="" FCITX=""
cleanup() {
    [ -n "$PROBE" ] && kill "$PROBE" 2>/dev/null
    [ -n "$FCITX" ] && kill "$FCITX" 2>/dev/null
    [ -s "$WORK/dbus.pid" ] && kill "$(cat "$WORK/dbus.pid")" 2>/dev/null
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
}
trap cleanup EXIT

imcheck_start_display
export XDG_CONFIG_HOME="$WORK/config" QT_IM_MODULE=fcitx
fcitx5 --disable=wayland,waylandim,kimpanel,classicui,notificationitem,notifications >"$WORK/fcitx.log" 2>&1 &
FCITX=$!
sleep 3

if [ "$MODE" = windows ]; then
    imcheck_select_engine() {
        fcitx5-remote -s unikey
        [ "$(fcitx5-remote -n)" = unikey ] || echo "the Unikey engine is not selected" >&2
    }
    PROBE_EXTRA=()
    [ "$OUTPUT" = vniwin ] && PROBE_EXTRA+=(--ime-vni)
    imcheck_windows
    cleanup
    trap - EXIT
    echo "fcitx5-unikey $METHOD: $FAILS case(s) failed; window logs in $WORK" >&2
    [ "$FAILS" -eq 0 ]
    exit
fi

PROBE_ARGS=()
{ [ "$MODE" = held ] || [ "${HELD:-0}" = 1 ]; } && PROBE_ARGS+=(--held)
[ "$OUTPUT" = vniwin ] && PROBE_ARGS+=(--ime-vni)
imcheck_start_probe "${PROBE_ARGS[@]}"
fcitx5-remote -s unikey
[ "$(fcitx5-remote -n)" = unikey ] || echo "the Unikey engine is not selected" >&2

if [ "$MODE" = settle ]; then
    imcheck_settle
else
    # Each sequence is typed on a line of its own, followed by a space (which
    # commits the word) and Return.
    N=0
    while IFS=$'\t' read -r KEYS _REST || [ -n "$KEYS" ]; do
        [ -z "$KEYS" ] && continue
        xdotool type --delay "$DELAY" "$KEYS "
        xdotool key Return
        N=$((N + 1))
        sleep 0.2
    done < "$LIST"
    sleep 1
fi
exec 9>&-
cleanup
trap - EXIT
if [ "$MODE" != settle ]; then
    grep '^LINE:' "$WORK/probe.log" | sed 's/^LINE://; s/ *$//' > "$WORK/words.txt"
    if [ "$MODE" = held ]; then
        grep '^HELDLINE:' "$WORK/probe.log" | sed 's/^HELDLINE://; s/ *$//' > "$WORK/held.txt"
        cut -f1 "$LIST" | grep -v '^$' | paste - "$WORK/words.txt" "$WORK/held.txt"
    else
        cut -f1 "$LIST" | grep -v '^$' | paste - "$WORK/words.txt"
    fi
    echo "typed $N sequences; event log: $WORK/probe.log" >&2
fi
