#!/usr/bin/env bash
# Starts the real program on a real X server (Xvfb, the xcb platform), waits
# for the calendar window "Knobelfenster", checks that it has not loaded the
# JPEG decoder, then ends the program the way a desktop does (SIGTERM, which
# the program turns into closing its window) and expects a clean exit with no
# error output. Started once more, it ends as a player ends it with the
# keyboard: Ctrl+Q on the calendar.
set -u
program=$1
tmp=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

# Without any display it says so in one line and fails, instead of Qt's abort.
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" >"$tmp/out.log" 2>"$tmp/err.log"
rc=$?
if [ $rc -ne 1 ] || [ "$(wc -l <"$tmp/err.log")" -ne 1 ] || ! grep -q 'X-Anzeige.*DISPLAY ist nicht gesetzt' "$tmp/err.log"; then
    echo "without a display: exit code $rc and"; cat "$tmp/err.log"; exit 1
fi

# With DISPLAY naming a display no server answers on, one line in the same
# style that names it, and the same exit code.
for n in $(seq 4700 4799); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix ||
        { absent=":$n"; break; }
done
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$absent" "$program" >"$tmp/out.log" 2>"$tmp/err.log"
rc=$?
if [ $rc -ne 1 ] || [ "$(wc -l <"$tmp/err.log")" -ne 1 ] || ! grep -q "X-Anzeige.*DISPLAY=$absent " "$tmp/err.log"; then
    echo "with the absent display $absent: exit code $rc and"; cat "$tmp/err.log"; exit 1
fi

source "$(dirname "$0")/xvfb.sh"
start_xvfb "$tmp" || exit 1

mkdir -m 700 "$tmp/runtime"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" DISPLAY="$display" "$program" >"$tmp/out.log" 2>"$tmp/err.log" &
pid=$!
found=""
for _ in $(seq 100); do
    if xwininfo -display "$display" -name Knobelfenster >/dev/null 2>&1; then found=yes; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if [ -z "$found" ]; then
    echo "the calendar window did not appear"; cat "$tmp/err.log"; kill -9 $pid 2>/dev/null; exit 1
fi
# The calendar shows no JPEG: the decoder is loaded only for the first one.
if grep -q libjpeg "/proc/$pid/maps"; then
    echo "the calendar loaded libjpeg as it started"; kill -9 $pid; exit 1
fi
kill -TERM $pid
rc=0
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "the program did not end on SIGTERM"; kill -9 $pid; exit 1; fi
wait $pid; rc=$?
if [ $rc -ne 0 ]; then echo "exit code $rc"; cat "$tmp/err.log"; exit 1; fi
if [ -s "$tmp/err.log" ]; then echo "error output:"; cat "$tmp/err.log"; exit 1; fi

# Once more, ended by Ctrl+Q on the calendar (xdotool types it as a keyboard
# does, into the window that has the focus).
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$tmp/runtime" DISPLAY="$display" "$program" >"$tmp/out.log" 2>"$tmp/err.log" &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Knobelfenster$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the calendar window did not appear the second time"; cat "$tmp/err.log"; kill -9 $pid 2>/dev/null; exit 1
fi
for _ in $(seq 50); do
    DISPLAY="$display" xdotool windowfocus --sync "$window" 2>/dev/null
    DISPLAY="$display" xdotool key ctrl+q
    sleep 0.2
    kill -0 $pid 2>/dev/null || break
done
if kill -0 $pid 2>/dev/null; then echo "the program did not end on Ctrl+Q"; kill -9 $pid; exit 1; fi
wait $pid; rc=$?
if [ $rc -ne 0 ]; then echo "exit code $rc after Ctrl+Q"; cat "$tmp/err.log"; exit 1; fi
if [ -s "$tmp/err.log" ]; then echo "error output after Ctrl+Q:"; cat "$tmp/err.log"; exit 1; fi
echo "started, showed \"Knobelfenster\" and ended cleanly, on SIGTERM and on Ctrl+Q"
