#!/usr/bin/env bash
# The menus' journey by mouse in a real X window, through the desktop host, from a save with the training won: the
# day's bonus, two titanium scalpels bought and one equipped, a locked slot bought, all seventeen pages of the level
# select, slot 10 won with the equipped scalpel and left by Home; energy for cash and for a video, a cash pack
# and the offer on the host's purchase sheet, the main table's video, the achievement of the time on duty, the
# volumes and the exit dialog. After the quit a new run on the save finds all of it.
#     journey_window_test.sh PATH_OF_TARNWICK PATH_OF_PLAYTEST
# With SHOTS=DIR it leaves a picture of the screen after every click there.
set -eu
tarnwick=$1
playtest=$2
. "$(dirname "$0")/real_window.sh"
begin_window_test "journey window test"
mkdir -p "$work/save"

value() { sqlite3 "$work/save/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"; }
stored() {
    [ "$(value "$1")" = "$2" ] || fail "$1 is $(value "$1"), not $2"
}

# Slots 0 to 12 open with two stars each but slot 12, 20000 in cash, the day's offer already seen (the game counts
# local days from the year 1), the bonus never claimed and 600 minutes on duty. The aids' first lessons are seen:
# each opens when the patient's health first falls below its mark, and how fast the hand below works on a busy
# machine decides whether it does; a fixed run of clicks cannot follow one.
today=$(($(date -u +%s) / 86400 + 719162))
sqlite3 "$work/save/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('IsFirstPlay', 0), ('IsFirstBackMainTable', 0), ('Unlock-4', 0), ('Unlock-3', 0),
    ('Unlock-2', 0), ('LevelStar-4', 3), ('LevelStar-3', 3), ('FirstPlay-4', 0), ('FirstPlay-3', 0),
    ('FirstWin-4', 0), ('FirstWin-3', 0), ('Ex1_Win', 0), ('Ex2_Win', 0), ('CashNum', 20000),
    ('ShowSaleShopDay', '$today'), ('ShowSaleHomeDay', '$today'), ('TotalOnlineTime', 600), ('Unlock12', 0),
    ('HasShowChuChanTutorial', 0), ('HasShowBloodBagTutorial', 0), ('HasShowAdrenalineTutorial', 0);" ||
    fail "could not prepare the save"
for slot in $(seq 0 11); do
    sqlite3 "$work/save/prefs.db" "INSERT INTO prefs VALUES ('Unlock$slot', 0), ('LevelStar$slot', 2)" ||
        fail "could not prepare slot $slot"
done

start_screen 480x800 110
TZ=UTC open_game 3 --size 480x800 --data-dir "$work/save"
# Window points from the top left, where the game at 480 x 800 lays out its widgets.
# A quick drag across the level select's mat: to the left turns a page on, to the right one back.
swipe() {
    local from=$1 to=$2
    xdotool mousemove --window "$window" "$from" 400 mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $((from + (to - from) * step / 6)) 400
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 1
}
pages() {
    for _ in $(seq "$2"); do
        if [ "$1" = on ]; then swipe 340 140; else swipe 140 340; fi
    done
}

# The bonus opens by itself: day 1 pays 200.
click 93 358
click 442 232
# The shop: two titanium scalpels at 120 from the supplies, the first equipped in the bag.
click 60 700 1.5
click 191 158
click 368 262
click 368 262
click 388 158
click 368 262
click 440 50
# The level select opens on slot 12's page, beside it the locked slot 13: 500 cash buy it.
click 240 558 1.5
click 350 272
click 330 497
# Back to the training page, on to the sixteenth page of slots and back to slots 8 to 11.
pages back 4
pages on 16
pages back 13
# Slot 10 deals a spleen out, played by the gestures of playtest/scripts/spleen_excise.txt. The patient bleeds from
# the cut until it is stitched, so the hand moves on briskly: the case sheet closed, the titanium scalpel taken from
# the drawer's third cell and drawn along the line over the spleen.
click 130 560 6
click 437 136
click 18 476
click 80 514 0.6
drag 276 482 307 539
# The retractor: pressed on the middle of the cut it seats, and with one finger it spreads by itself.
click 113 122 0.6
click 18 476
click 76 654 0.6
press 292 510 0.5 3
# Inside, a flick of the empty hand throws the spleen off to the right, and out again.
click 427 752 2.5
drag 281 394 380 360 479 326
click 430 746 2.5
# The needle from the drawer scrolled down, across the cut from lip to lip, four times up it.
click 18 476
drag 80 376 80 250 80 125 80 1
click 79 353 0.6
drag 329 462 221 519
drag 336 474 228 525
drag 340 491 244 539
drag 345 503 246 551
# The gauze along the stitches, then the case sheet: signed in its zoomed box, zoomed out, and the result opens
# after the observation.
click 113 122 0.6
click 18 476
click 80 489 0.6
drag 269 474 307 543
click 113 122 0.6
click 436 148 1.5
click 400 690 2
drag 120 400 170 360 210 420 260 360 300 420 360 380
click 240 400 8
click 66 734 4
# Won: the operation's reward is in the save, whatever its stars, over the 20000 + 200 - 240 - 500 before it.
won_cash=$(value CashNum)
[ "$(value OperationCompleteNum)" = 1 ] && [ "$won_cash" -gt 19460 ] ||
    fail "slot 10 was not won: $(value OperationCompleteNum) won, $won_cash in cash"
# 3 energy for 2000 cash, then one for a video, a five-second card.
click 200 25
click 340 230
click 240 632 7
click 432 138
# The 5000 pack, granted once the host's purchase sheet is confirmed.
click 360 25
click 142 292
click 152 492
click 442 108
# The offer's blood bags, on the same sheet; a bought pack closes the offer.
click 240 250
click 240 572
click 152 492 2
# The video phone: 100 cash for a video.
click 180 700 7
# The profile: the time on duty heads the list, and its claim gives 5 energy.
click 88 250
click 372 268
click 442 82
# Settings: the music slider to its end, the sound slider below a tenth, where it snaps to silence.
click 420 700
xdotool mousemove --window "$window" 280 268 mousedown 1 mousemove --window "$window" 330 268 \
    mousemove --window "$window" 420 268 mouseup 1
sleep 0.5
xdotool mousemove --window "$window" 280 378 mousedown 1 mousemove --window "$window" 220 378 \
    mousemove --window "$window" 140 378 mouseup 1
sleep 0.5
click 432 168
# The back key opens the exit dialog; Leave quits.
xdotool key --window "$window" Escape
sleep 1
click 332 463 2
kill -0 "$game" 2>/dev/null && fail "the game did not quit by the exit dialog"

# A new run on the same save: what the journey earned and spent is all there.
printf "wait 30\nstate\n" >"$work/state.txt"
state=$("$playtest" --data-dir "$work/save" --host none run "$work/state.txt" 2>/dev/null | tail -1)
# After the operation's reward, - 2000 + 5000 + 100; 8 - 1 + 3 + 1 + 5.
echo "$state" | grep -q "\"cash\":$((won_cash + 3100)),\"energy\":16" || fail "the save does not hold the journey's cash and energy: $state"
stored ContinousDailyBonus 1
stored Unlock13 0
stored TotalOperationNum 1
stored OperationCompleteNum 1
stored ShopToolType1 1
stored EquippedTool 1922
stored ShopToolType14 20
stored RewardReceived 16
stored SoundVol 0.0
awk -v v="$(value MusicVol)" 'BEGIN { exit !(v > 0.9) }' || fail "the music stayed at $(value MusicVol)"
echo "journey window test: passed"
