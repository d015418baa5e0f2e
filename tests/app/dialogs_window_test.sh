#!/usr/bin/env bash
# The economy dialogs by mouse in a real X window, through the desktop host: the day's bonus is claimed, a cash pack
# is bought on the host's purchase sheet and cash is exchanged for energy; the save holds all of it afterwards.
#     dialogs_window_test.sh PATH_OF_TARNWICK PATH_OF_PLAYTEST
set -eu
tarnwick=$1
playtest=$2
work=$(mktemp -d)
mkdir -p "$work/save"
trap 'kill "$game" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "dialogs window test: $*" >&2
    exit 1
}

# A player past the first run, whose nurse would otherwise lead the main table, and whose first return to it is over.
sqlite3 "$work/save/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('IsFirstPlay', 0), ('IsFirstBackMainTable', 0);" || fail "could not prepare the save"

. "$(dirname "$0")/real_window.sh"
start_screen 480x800 110

"$tarnwick" --size 480x800 --data-dir "$work/save" >"$work/out" 2>&1 &
game=$!
window=$(find_window) || fail "no window appeared"
xdotool windowmove --sync "$window" 0 0
sleep 3
# Window points from the top left; the dialogs are laid out for 480 x 800 about the middle of the window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 1
}
click 390 230  # the main table's daily bonus
click 93 358   # day 1: 200 cash
click 442 232  # its close button
click 360 25   # the cash counter's plus
click 338 636  # the 350,000 pack
click 152 492  # the purchase sheet's confirm
click 442 108  # the cash dialog's close button
click 200 25   # the energy counter's plus
click 340 230  # 3 energy for 2000 cash
click 432 138  # the energy dialog's close button
kill "$game"
wait "$game" 2>/dev/null || true

printf "wait 30\nstate\n" >"$work/state.txt"
state=$("$playtest" --data-dir "$work/save" --host none run "$work/state.txt" 2>/dev/null | tail -1)
echo "$state" | grep -q '"cash":348200' || fail "the save does not hold 200 + 350000 - 2000 cash: $state"
echo "$state" | grep -q '"energy":11' || fail "the save does not hold 8 + 3 energy: $state"
echo "dialogs window test: passed"
