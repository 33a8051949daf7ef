# Shared steps of ibus_unikey_check.sh and fcitx_unikey_check.sh; sourced,
# not run. Expects ROOT, WORK, BUILD and DELAY to be set.

# Builds the probe program and sets PROBE_BIN.
imcheck_build_probe() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null && cmake --build "$BUILD" --target ibus_probe >/dev/null || exit 1
    PROBE_BIN=$(find "$BUILD" -name ibus_probe -type f -perm -u+x | head -1)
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

imcheck_focus() {
    xdotool windowfocus "$(xdotool search --name ibus_probe | head -1)" 2>/dev/null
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
