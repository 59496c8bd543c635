#!/usr/bin/env bash
# Start-up time and peak memory of the calendar beside a minimal Qt Widgets
# program that shows one empty window, alternating the two over many runs on
# one X server and comparing medians.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-30}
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

ours=(); base=()
for i in $(seq "$runs"); do
    ours+=("$("$build/bench/startwatch" Knobelfenster "$build/knobelfenster")")
    base+=("$("$build/bench/startwatch" Minimal "$build/bench/minimal_qt")")
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ours_ms=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f1 | median)
base_ms=$(printf '%s\n' "${base[@]}" | cut -d' ' -f1 | median)
ours_kb=$(printf '%s\n' "${ours[@]}" | cut -d' ' -f2 | median)
base_kb=$(printf '%s\n' "${base[@]}" | cut -d' ' -f2 | median)
echo "runs: $runs each, alternating"
echo "start to mapped window (median): calendar ${ours_ms} ms, minimal Qt ${base_ms} ms, ratio $(awk "BEGIN{printf \"%.2f\", $ours_ms/$base_ms}")"
echo "peak memory (median): calendar $((ours_kb / 1024)) MiB, minimal Qt $((base_kb / 1024)) MiB, ratio $(awk "BEGIN{printf \"%.2f\", $ours_kb/$base_kb}")"
