#!/usr/bin/env bash
# The help boxes as a screen reader meets them: the real program on Xvfb
# with the accessibility bus of a desktop session, F1 pressed on the calendar
# and in one door, and the boxes read through AT-SPI (help_atspi.py).
# Usage: help_in_xvfb.sh PROGRAM DOOR "WINDOW CAPTION"
set -u
program=$1 door=$2 caption=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${KNOBEL_HELP_SESSION:-}" ]; then
    exec env KNOBEL_HELP_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
tmp=$(mktemp -d)
xvfb="" bus="" pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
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
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" >"$tmp/out.log" 2>"$tmp/err.log" &
pid=$!
if ! timeout 60 /usr/bin/python3 "$here/help_atspi.py" "$door" "$caption"; then
    cat "$tmp/err.log"
    exit 1
fi
