#!/usr/bin/env bash
# The window program in a real X window: a click and a drag land where they point, also after the window has been
# widened (bars at the sides), the back key quits, and a screenshot shows the touches' marks inside the game's area
# and black bars outside it.
#     window_test.sh PATH_OF_TARNWICK
set -eu
tarnwick=$1
. "$(dirname "$0")/real_window.sh"
begin_window_test "window test"
fail_details() {
    echo "--- debug log"
    grep -v stationary "$work/log"
}

start_screen 800x600 90

"$tarnwick" --size 240x400 --test-scene touches --debug-log "$work/log" >"$work/out" 2>&1 &
game=$!
window=$(find_window) || fail "no window appeared"
xdotool windowmove --sync "$window" 0 0
# Wider than the game: the area is 240 x 400 in the middle, with bars of 80 at each side.
xdotool windowsize --sync "$window" 400 400
sleep 0.5

# A click at window point (200, 100) is game pixel (120, 300): x less the bar, y counted from the bottom.
xdotool mousemove --window "$window" 200 100 click 1
sleep 0.3
# A drag from (130, 300) to (230, 250): game (50, 100) to (150, 150).
xdotool mousemove --window "$window" 130 300 mousedown 1
for x in 150 170 190 210 230; do
    xdotool mousemove --window "$window" "$x" $((300 - (x - 130) / 2))
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3
# Two wheel steps are a pinch about the pointer, a right-button drag a tilt: both two fingers, 1 and 2.
xdotool mousemove --window "$window" 200 200 click 4 click 4
sleep 0.6
xdotool mousemove --window "$window" 200 150 mousedown 3 mousemove --window "$window" 200 120 mouseup 3
sleep 0.5
import -window root "$work/shot.png"

grep -q "touch 0 began 120 300" "$work/log" || fail "the click did not land at (120, 300)"
grep -q "touch 0 ended 120 300" "$work/log" || fail "the click did not end at (120, 300)"
grep -q "touch 0 began 50 100" "$work/log" || fail "the drag did not begin at (50, 100)"
grep -q "touch 0 moved" "$work/log" || fail "the drag did not move"
grep -q "touch 0 ended 150 150" "$work/log" || fail "the drag did not end at (150, 150)"
[ "$(grep -c -E "touch [12] began" "$work/log")" = 4 ] || fail "the pinch and the tilt did not put down two fingers each"
grep -q "touch 1 began 80 200" "$work/log" || fail "the pinch did not begin about the pointer"
grep -q -E "touch 1 (moved|ended) 7[0-9] 200" "$work/log" || fail "the pinch's fingers did not spread"
grep -q "touch 2 ended 140 280" "$work/log" || fail "the tilt did not end where the pointer went"

# Screen pixels: a bar, the grey area, the click's mark (its end is drawn last: blue) and the drag's start (red).
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert
colour() {
    local rgb
    rgb=$("$convert" "$work/shot.png" -crop "1x1+$1+$2" -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)
    set -- $rgb
    if [ "$1" -lt 20 ] && [ "$2" -lt 20 ] && [ "$3" -lt 20 ]; then echo black
    elif [ "$1" -gt 100 ] && [ "$1" -lt 160 ] && [ "$2" -gt 100 ] && [ "$2" -lt 160 ] && [ "$3" -gt 100 ] && [ "$3" -lt 160 ]; then echo grey
    elif [ "$1" -gt 200 ] && [ "$2" -lt 50 ] && [ "$3" -lt 50 ]; then echo red
    elif [ "$3" -gt 200 ] && [ "$1" -lt 50 ] && [ "$2" -lt 50 ]; then echo blue
    else echo "($rgb)"; fi
}
expect() {
    local seen
    seen=$(colour "$1" "$2")
    [ "$seen" = "$3" ] || fail "$4 at ($1, $2) is $seen, not $3"
}
expect 40 200 black "the left bar"
expect 360 200 black "the right bar"
expect 200 30 grey "the game's area"
expect 200 100 blue "the click's mark"
expect 130 300 red "the drag's start"
cp "$work/shot.png" "${WINDOW_TEST_SHOT:-/dev/null}" 2>/dev/null || true

# Hidden, as when minimised: the game hears that it lost focus in one last frame, and gets no frames until it is back.
xdotool windowunmap --sync "$window"
sleep 1.5
xdotool windowmap --sync "$window"
sleep 0.3
xdotool key --window "$window" Escape
off=$(sed -n 's/^debug: focus off at frame //p' "$work/log" | head -1)
[ -n "$off" ] || fail "hiding the window did not take the focus"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the back key did not quit"
wait "$game" || fail "the program failed: $(cat "$work/out")"
back=$(sed -n 's/^debug: back key at frame //p' "$work/log" | head -1)
[ -n "$back" ] || fail "the back key was not seen"
# Hidden for 1.5 s would be 90 frames; shown again, 0.3 s is about 18.
[ $((back - off)) -lt 60 ] || fail "frames ran while hidden: focus off at frame $off, back key at $back"
echo "window test: passed"
