#!/usr/bin/env bash
# The long monkey run: every door's window played with random input, with its
# invariants checked after every event. A failure prints its door, seed and
# event, to replay with the same numbers.
# Usage: bench/monkey.sh [EVENTS_PER_DOOR] [SEED] [BUILD_DIR]   (defaults: 100000, 7, build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-100000}
seed=${2:-7}
build=${3:-$root/build}
cmake --build "$build" --target test_monkey >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen KNOBEL_MONKEY_EVENTS=$events KNOBEL_MONKEY_SEED=$seed \
    "$build/tests/test_monkey" --gtest_brief=1 | grep -E '^door|Failure|seed|FAILED|PASSED' || true
