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
source "$here/xvfb.sh"
own_dbus_session "$0" "$program" "$@"
tmp=$(mktemp -d)
xvfb="" bus="" pid=""
trap 'end_a11y_session "$tmp"' EXIT

start_a11y_session "$tmp" || exit 1
status=0
for door_and_caption in "$@"; do
    door=${door_and_caption%%:*}
    caption=${door_and_caption#*:}
    start_accessible "$tmp" "$program"
    if ! timeout 60 /usr/bin/python3 "$here/$reader" "$door" "$caption"; then
        status=1
        cat "$tmp/err.log"
    fi
    stop_process "$pid"
    pid=""
done
exit $status
