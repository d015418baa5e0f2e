#!/usr/bin/env bash
# The showcase in a real X window: a tap on a list button reaches it, a drag scrolls the list, and the screenshots
# (kept in build/shots/ for a person to look at) show the scene moving.
#     showcase_test.sh PATH_OF_TARNWICK SHOTS_FOLDER
set -eu
tarnwick=$1
shots=$2
. "$(dirname "$0")/real_window.sh"
begin_window_test "showcase test"
mkdir -p "$shots"
fail_details() { cat "$work/log"; }

start_screen 480x800 120

"$tarnwick" --size 480x800 --test-scene showcase --debug-log "$work/log" >"$work/out" 2>&1 &
game=$!
window=$(find_window) || fail "no window appeared"
xdotool windowmove --sync "$window" 0 0
sleep 1.5
import -window "$window" "$shots/showcase-start.png"

# The third button of the list, SCALPEL, sits at (300, 628) of the window.
xdotool mousemove --window "$window" 300 628 click 1
sleep 0.4
grep -q "showcase: tapped Scalpel" "$work/log" || fail "the tap did not reach SCALPEL"

# Dragging the list up by 170 pixels brings the later buttons in; a drag is no tap.
xdotool mousemove --window "$window" 300 700 mousedown 1
for y in 680 650 620 590 560 530; do
    xdotool mousemove --window "$window" 300 "$y"
    sleep 0.03
done
xdotool mouseup 1
sleep 1
import -window "$window" "$shots/showcase-scrolled.png"
grep -q "showcase: dragged from" "$work/log" || fail "the drag did not reach the list"
[ "$(grep -c 'showcase: tapped' "$work/log")" = 1 ] || fail "the drag also counted as a tap"
# The pictures differ: the list moved and the heart turned.
[ "$(compare -metric AE "$shots/showcase-start.png" "$shots/showcase-scrolled.png" null: 2>&1 || true)" != 0 ] ||
    fail "nothing moved between the two screenshots"
echo "showcase test: passed"
