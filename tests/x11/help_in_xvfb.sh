#!/usr/bin/env bash
# The help boxes as a screen reader meets them: the real program on Xvfb
# with the accessibility bus of a desktop session, F1 pressed on the calendar
# and in one door, and the boxes read through AT-SPI (help_atspi.py).
# Usage: help_in_xvfb.sh PROGRAM DOOR "WINDOW CAPTION"
set -u
program=$1 door=$2 caption=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
own_dbus_session "$0" "$@"
tmp=$(mktemp -d)
xvfb="" bus="" pid=""
trap 'end_a11y_session "$tmp"' EXIT

start_a11y_session "$tmp" || exit 1
start_accessible "$tmp" "$program"
if ! timeout 60 /usr/bin/python3 "$here/help_atspi.py" "$door" "$caption"; then
    cat "$tmp/err.log"
    exit 1
fi
