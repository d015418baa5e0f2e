# Shared by the tests that run the game in a real X window. Source it after setting `work` (a temporary folder);
# it starts a virtual screen and exports DISPLAY, and finds the game's window.
#     start_screen WIDTHxHEIGHT FIRST_NUMBER
#     window=$(find_window) || fail "no window appeared"

start_screen() {
    local number=$2
    # A free display number: the first without a lock file.
    while [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.out" 2>&1 &
    xvfb=$!
    export DISPLAY=":$number"
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

find_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tarnwick$' | head -1 || true)
    [ -n "$window" ] && echo "$window"
}
