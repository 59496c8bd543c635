#!/usr/bin/env bash
# The real program heard through a real screen reader: Orca reads it on Xvfb
# under a window manager, in one D-Bus session with the accessibility bus,
# and speaks through speech-dispatcher into ALSA's null device. What Orca
# says is read from its debug log (orca_play.py plays the doors by keys and
# waits for the lines). When speech-dispatcher or Orca cannot start, the test
# fails and says why: it never passes without having listened.
# Usage: orca_in_xvfb.sh PROGRAM DOOR...
set -u
program=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb.sh"
own_dbus_session "$0" "$program" "$@"
for tool in orca speech-dispatcher spd-say openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (packages.txt lists it)"; exit 1; }
done
tmp=$(mktemp -d)
pids=()
xvfb="" bus="" pid=""
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${pids[@]}"; do stop_process "$p"; done
    end_a11y_session "$tmp"
}
trap 'cleanup 2>/dev/null' EXIT
fail() { echo "$1"; shift; for log in "$@"; do [ -f "$log" ] && tail -n 40 "$log"; done; exit 1; }

# A home of its own: Orca's settings and speech-dispatcher's configuration
# and socket live there, never in the user's.
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_CACHE_HOME=$tmp/home/.cache \
    XDG_RUNTIME_DIR=$tmp/runtime LANG=C.UTF-8
unset XDG_DATA_HOME
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$HOME/.local/share" "$tmp/orca"

start_a11y_session "$tmp" || exit 1
openbox >"$tmp/openbox.log" 2>&1 &
pids+=($!)

# speech-dispatcher with the system's modules, speaking into the null device.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
speech-dispatcher --run-single --timeout 0 --log-dir "$tmp" >"$tmp/speechd.out" 2>&1 &
pids+=($!)
# spd-say would start a speech-dispatcher of its own before the socket is there.
spoke=""
for _ in $(seq 100); do
    if [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; then
        timeout 10 spd-say --wait "Probe" >/dev/null 2>&1 && spoke=yes
        break
    fi
    sleep 0.1
done
[ -n "$spoke" ] || fail "speech-dispatcher does not speak" "$tmp/speechd.out" "$tmp/speech-dispatcher.log"

/usr/bin/python3 "$here/orca_logged.py" "$tmp/orca.log" --user-prefs "$tmp/orca" >"$tmp/orca.out" 2>&1 &
pids+=($!)

timeout 240 /usr/bin/python3 "$here/orca_play.py" "$tmp/orca.log" "$program" "$@"
status=$?
if [ $status -ne 0 ]; then
    echo "--- Orca's output"; tail -n 20 "$tmp/orca.out"
fi
exit $status
