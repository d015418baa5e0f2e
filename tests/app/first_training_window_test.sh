#!/usr/bin/env bash
# A new player's first training by mouse in a real X window, through the desktop host, from an empty save: the
# nurse's welcome, the patient files, the first training slot, and training operation -4 played as she leads to its
# result screen, with the gestures of playtest/scripts/first_training.txt. The save then holds its three stars and
# the next training open.
#     first_training_window_test.sh PATH_OF_TARNWICK
# With SHOTS=DIR it leaves a picture of the screen after every step there.
set -eu
tarnwick=$1
. "$(dirname "$0")/real_window.sh"
begin_window_test "first training window test"
mkdir -p "$work/save"

value() { sqlite3 "$work/save/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"; }

start_screen 480x800 130
open_game 6 --size 480x800 --data-dir "$work/save"
# Window points from the top left; the waits are generous, as the machine may be loaded. A click is a short press,
# and a drag's strokes are quick but held a second at their end.
click_hold=0.05 pause=1.5 drag_step=0.02 drag_hold=1 drag_pause=1

# The welcome, the patient files she points at, and the first training slot lifted above the dark layer.
click 240 400
click 240 552 2
click 347 280 7
# In the operation: the health bar, a pan of the view across the patient, and the drawer's handle she points at.
click 240 400
drag 200 400 290 310
click 18 480 7
# The swab from the drawer, scrubbed up and down the chest.
click 80 234 1
drag 243 373 241 438 243 465 241 429 243 465 241 429 243 465 241 429 243 465 241 429 243 465 241 429 243 465
# Put away; the syringe, touched to the chest and held there while it empties.
click 116 120 6
click 18 476
click 80 375 1
press 242 392 0.15 0.6
press 241 454 1.6 5
# The scalpel: a short cut up the breastbone.
click 18 476
click 80 514 1
drag 244 369 241 420
sleep 4
# The retractor seated on the cut: without a second finger it spreads by itself.
click 18 476
click 77 656 1
press 244 388 0.4 5
# The dive button, then the nurse's last words; the result opens.
click 430 750 4
click 240 320 6

[ "$(value LevelStar-4)" = 3 ] || fail "the training has $(value LevelStar-4) stars in the save, not 3"
[ -n "$(value Unlock-3)" ] || fail "the next training is not open in the save"
echo "first training window test: passed"
