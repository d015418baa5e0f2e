# Shared by the tests that run the game in a real X window. Source it first, then name the test: it makes `work`
# (a temporary folder) and, on exit, stops the game and the screen and removes it. `fail` reports with the test's
# name and, when the test defines `fail_details`, what that prints.
#     . real_window.sh; begin_window_test "NAME test"
# It starts a virtual screen and exports DISPLAY, and finds the game's window.
#     start_screen WIDTHxHEIGHT FIRST_NUMBER
#     window=$(find_window) || fail "no window appeared"
# or, for a game played by mouse from the screen's top left (the output in $work/out; `game` and `window` are set):
#     open_game SETTLE_SECONDS ARGUMENTS...        shot NAME (a picture in $SHOTS, when it is set)
# and the mouse at window points, each gesture followed by a pause and a shot:
#     click X Y [PAUSE]    press X Y HOLD [PAUSE]    drag X Y X Y...
# Their timings suit each test through variables: click_hold (a click held that long; unset, an instant one),
# pause (after a click or press, 1), drag_step (between a drag's small steps, 0.03), drag_hold (at its end before
# the release, 0.2) and drag_pause (after it, 0.6).

begin_window_test() {
    test_name=$1
    work=$(mktemp -d)
    game='' xvfb=''
    trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
}

fail() {
    echo "$test_name: $*" >&2
    if declare -F fail_details >/dev/null; then fail_details >&2 || true; fi
    exit 1
}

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

click_hold='' pause=1 drag_step=0.03 drag_hold=0.2 drag_pause=0.6
click() {
    if [ -n "$click_hold" ]; then
        xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep "$click_hold" mouseup 1
    else
        xdotool mousemove --window "$window" "$1" "$2" click 1
    fi
    sleep "${3:-$pause}"
    shot "$1-$2"
}
# The mouse held down at a point for a while, as a finger rests.
press() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep "$3" mouseup 1
    sleep "${4:-$pause}"
    shot "press-$1-$2"
}
# A steady drag through the given points, in eight small steps from each to the next, held a moment at its end.
# It is one xdotool command: on a busy machine a command for every step would slow the stroke to a crawl.
drag() {
    local from="$1-$2" x=$1 y=$2 gesture=(mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.05)
    shift 2
    while [ $# -ge 2 ]; do
        for step in 1 2 3 4 5 6 7 8; do
            gesture+=(mousemove --window "$window" $((x + ($1 - x) * step / 8)) $((y + ($2 - y) * step / 8))
                sleep "$drag_step")
        done
        x=$1 y=$2
        shift 2
    done
    xdotool "${gesture[@]}" sleep "$drag_hold" mouseup 1
    sleep "$drag_pause"
    shot "drag-$from"
}
