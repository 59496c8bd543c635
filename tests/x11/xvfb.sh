# Sourced by the real-X tests: start_xvfb TMPDIR starts Xvfb on a free
# display, sets $xvfb to its process and $display to its name once it
# accepts clients, and returns 1 when it does not start.
# Xvfb picks a free display itself and writes its number once it accepts clients.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during that reset is refused.
start_xvfb() {
    local dir=$1 candidate
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$dir/display" 2>"$dir/xvfb.log" &
    xvfb=$!
    display=""
    for _ in $(seq 100); do
        # The number is complete once its line ends, and the server answers.
        if grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null; then
            candidate=":$(head -n1 "$dir/display")"
            if xdpyinfo -display "$candidate" >/dev/null 2>&1; then display=$candidate; return 0; fi
        fi
        sleep 0.1
    done
    echo "Xvfb did not start"
    cat "$dir/display" "$dir/xvfb.log"
    return 1
}
