# Sourced by the real-X tests: start_xvfb TMPDIR starts Xvfb on a free
# display, sets $xvfb to its process and $display to its name once it
# accepts clients, and returns 1 when it does not start.
# Xvfb picks a free display itself and writes its number once it accepts clients.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset is refused.
start_xvfb() {
    local dir=$1 candidate
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/display" 2>"$dir/xvfb.log" &
    xvfb=$!
    display=""
    for _ in $(seq 100); do
        # The number is complete once its line ends, and the server answers.
        if grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null; then
            candidate=":$(head -n1 "$dir/display")"
            if xdpyinfo -display "$candidate" >/dev/null 2>&1; then display=$candidate; return 0; fi
        fi
        sleep 0.1
    done
    echo "Xvfb did not start"
    cat "$dir/display" "$dir/xvfb.log"
    return 1
}

# The session of a desktop that a screen reader lives in, for the tests that
# read the program through AT-SPI.

# own_dbus_session SCRIPT ARGS...: runs the calling test once more inside a
# D-Bus session of its own, unless it already runs in the one it started.
own_dbus_session() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -n "${KNOBEL_X11_SESSION:-}" ] && return 0
    exec env KNOBEL_X11_SESSION=1 dbus-run-session -- "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
}

# stop_process PID: ends a process as a desktop does (SIGTERM), and kills it
# when it is still there after five seconds.
stop_process() {
    [ -n "$1" ] || return 0
    kill -TERM "$1" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

# start_a11y_session DIR: starts Xvfb (exporting DISPLAY) and the
# accessibility bus, sets $bus to the bus's process and makes DIR/runtime for
# the program; returns 1, saying why, when either does not start. A program
# started before the accessibility bus answers would never join it.
start_a11y_session() {
    local dir=$1
    start_xvfb "$dir" || return 1
    export DISPLAY=$display
    mkdir -p -m 700 "$dir/runtime"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/bus.log" 2>&1 &
    bus=$!
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "the accessibility bus did not start"
    tail -n 40 "$dir/bus.log"
    return 1
}

# start_accessible DIR PROGRAM: starts the program on the X server with its
# accessibility on, writing DIR/out.log and DIR/err.log, and sets $pid.
start_accessible() {
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$1/runtime" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$2" >"$1/out.log" 2>"$1/err.log" &
    pid=$!
}

# end_a11y_session DIR: ends the program ($pid), the bus and Xvfb, and removes DIR.
end_a11y_session() {
    stop_process "${pid:-}"
    stop_process "${bus:-}"
    stop_process "${xvfb:-}"
    rm -rf "$1"
}
