#!/usr/bin/env bash
# Starts the real program on a real X server (Xvfb, the xcb platform), waits
# for the calendar window "Knobelfenster", then ends the program the way a
# desktop does (SIGTERM, which the program turns into closing its window) and
# expects a clean exit with no error output.
set -u
program=$1
tmp=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
    rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset (ours, right after xdpyinfo) is refused.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
display=""
for _ in $(seq 100); do
    # The number is complete once its line ends, and the server answers.
    if grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null; then
        candidate=":$(head -n1 "$tmp/display")"
        if xdpyinfo -display "$candidate" >/dev/null 2>&1; then display=$candidate; break; fi
    fi
    sleep 0.1
done
if [ -z "$display" ]; then echo "Xvfb did not start"; cat "$tmp/display" "$tmp/xvfb.log"; exit 1; fi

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
kill -TERM $pid
rc=0
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "the program did not end on SIGTERM"; kill -9 $pid; exit 1; fi
wait $pid; rc=$?
if [ $rc -ne 0 ]; then echo "exit code $rc"; cat "$tmp/err.log"; exit 1; fi
if [ -s "$tmp/err.log" ]; then echo "error output:"; cat "$tmp/err.log"; exit 1; fi
echo "started, showed \"Knobelfenster\" and ended cleanly"
