# Shared by the tests that run the game in a real X window. Source it after setting `work` (a temporary folder);
# it starts a virtual screen and exports DISPLAY, and finds the game's window.
#     start_screen WIDTHxHEIGHT FIRST_NUMBER
#     window=$(find_window) || fail "no window appeared"
# or, for a game played by mouse from the screen's top left (the output in $work/out; `game` and `window` are set):
#     open_game SETTLE_SECONDS ARGUMENTS...        shot NAME (a picture in $SHOTS, when it is set)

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

open_game() {
    local settle=$1
    shift
    "$tarnwick" "$@" >"$work/out" 2>&1 &
    game=$!
    window=$(find_window) || fail "no window appeared"
    xdotool windowmove --sync "$window" 0 0
    sleep "$settle"
}

shot_count=0
shot() {
    if [ -n "${SHOTS:-}" ]; then
        shot_count=$((shot_count + 1))
        import -window root "$SHOTS/$(printf %02d $shot_count)-$1.png"
    fi
}
