#!/usr/bin/env bash
# Start-up time and peak memory of the calendar beside a minimal Qt Widgets
# program that shows one empty window, alternating the two over many runs on
# one X server and comparing medians.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [bus]
#
# With "bus" both programs run inside one D-Bus session bus, as on a
# desktop, after one start of each that is not counted (it starts the
# accessibility bus). Without a session bus, the first accessibility call of
# either program has libdbus look for dbus-launch along PATH in a child
# process; the calendar makes that call while it builds its window, the
# minimal program only while it shows its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-30}
mode=${3:-}
if [ "$mode" = bus ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$build" "$runs" bus 2> >(grep -v 'Failed to set fd limit' >&2)
fi
cmake --build "$build" --target knobelfenster minimal_qt startwatch >/dev/null

runtime=$(mktemp -d)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb; wait $xvfb 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$runtime/display")"
mkdir -m 700 "$runtime/xdg"
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime/xdg
unset QT_QPA_PLATFORM

if [ "$mode" = bus ]; then
    "$build/bench/startwatch" Knobelfenster 62 120 ff0000 "$build/knobelfenster" >/dev/null
    "$build/bench/startwatch" Minimal 100 100 123456 "$build/bench/minimal_qt" >/dev/null
fi
ours=(); base=()
for i in $(seq "$runs"); do
    # The calendar counts as painted when the left edge of its first red
    # door frame shows; the minimal program when its fill colour shows.
    ours+=("$("$build/bench/startwatch" Knobelfenster 62 120 ff0000 "$build/knobelfenster")")
    base+=("$("$build/bench/startwatch" Minimal 100 100 123456 "$build/bench/minimal_qt")")
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
column() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; }
ours_map=$(column 1 "${ours[@]}"); base_map=$(column 1 "${base[@]}")
ours_ms=$(column 2 "${ours[@]}"); base_ms=$(column 2 "${base[@]}")
ours_kb=$(column 3 "${ours[@]}"); base_kb=$(column 3 "${base[@]}")
echo "runs: $runs each, alternating${mode:+, inside a session bus}"
echo "start to mapped window (median): calendar ${ours_map} ms, minimal Qt ${base_map} ms, ratio $(awk "BEGIN{printf \"%.2f\", $ours_map/$base_map}")"
echo "start to first paint on screen (median): calendar ${ours_ms} ms, minimal Qt ${base_ms} ms, ratio $(awk "BEGIN{printf \"%.2f\", $ours_ms/$base_ms}")"
echo "peak memory (median): calendar $(awk "BEGIN{printf \"%.1f\", $ours_kb/1024}") MiB, minimal Qt $(awk "BEGIN{printf \"%.1f\", $base_kb/1024}") MiB, ratio $(awk "BEGIN{printf \"%.3f\", $ours_kb/$base_kb}")"
