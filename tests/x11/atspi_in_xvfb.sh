#!/usr/bin/env bash
# A screen reader's view: the real program on Xvfb with the accessibility
# bus of a desktop session (dbus and at-spi2), read through AT-SPI. For each
# door given, the calendar starts, the door is opened by a click where AT-SPI
# says its button stands, and atspi_read.py checks the window's tree.
# Usage: atspi_in_xvfb.sh PROGRAM "DOOR:Window caption"...
set -u
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
# What reads each door: atspi_read.py, or another script beside it (KNOBEL_ATSPI_READER).
reader=${KNOBEL_ATSPI_READER:-atspi_read.py}
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KNOBEL_ATSPI_SESSION:-}" ]; then
    exec env KNOBEL_ATSPI_SESSION=1 dbus-run-session -- "$0" "$program" "$@"
fi
tmp=$(mktemp -d)
xvfb=""
bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

source "$here/xvfb.sh"
start_xvfb "$tmp" || exit 1
export DISPLAY=$display
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/bus.log" 2>&1 &
bus=$!
# A program started before the accessibility bus answers would never join it.
ready=""
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        ready=yes
        break
    fi
    sleep 0.1
done
if [ -z "$ready" ]; then echo "the accessibility bus did not start"; cat "$tmp/bus.log"; exit 1; fi
mkdir -m 700 "$tmp/runtime"

status=0
for door_and_caption in "$@"; do
    door=${door_and_caption%%:*}
    caption=${door_and_caption#*:}
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$tmp/out.log" 2>"$tmp/err.log" &
    pid=$!
    if ! timeout 60 /usr/bin/python3 "$here/$reader" "$door" "$caption"; then
        status=1
        cat "$tmp/err.log"
    fi
    kill -TERM $pid 2>/dev/null
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
done
exit $status
