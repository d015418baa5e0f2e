#!/usr/bin/env bash
# The menus' whole journey by touch on one save, over several runs: the daily bonus, a bought slot, every page of the
# level select, slot 10 played to a win by the surgeon and left by Home; the shop's scalpel bought, equipped and
# taken in an operation; energy for cash and for a video, a cash pack, the offer, the main table's video, an
# achievement, the volumes and the exit dialog. Each run is a restart; after each the state line and the stored
# values must agree. The scripts find every widget by name, so the journey plays on any screen.
#     journey_scripts_test.sh PATH_OF_PLAYTEST SCRIPTS_FOLDER [--size WxH]
set -u
playtest=$1
scripts=$2
shift 2
name="journey $*"
. "$(dirname "$0")/script_save.sh"
# Every run plays on the same save and screen.
on_save=(--data-dir "$save" "$@")
# A counter of the state line, as a number.
field() { sed -n "s/.*\"$2\":\([-0-9.]*\).*/\1/p" <<<"$1"; }
stored() {
    [ "$(value "$1")" = "$2" ] || fail "$1 is $(value "$1"), not $2"
}

# The training and slots 0 to 12 open with two stars each but slot 12, cash to spend, today's offer seen and the
# daily bonus never claimed, and 600 minutes on duty, one achievement's worth.
sqlite3 "$save/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('IsFirstPlay', 0), ('IsFirstBackMainTable', 0), ('Unlock-4', 0), ('Unlock-3', 0),
    ('Unlock-2', 0), ('LevelStar-4', 3), ('LevelStar-3', 3), ('FirstPlay-4', 0), ('FirstPlay-3', 0),
    ('FirstWin-4', 0), ('FirstWin-3', 0), ('Ex1_Win', 0), ('Ex2_Win', 0), ('CashNum', 20000),
    ('ShowSaleShopDay', '739251'), ('ShowSaleHomeDay', '739251'), ('TotalOnlineTime', 600), ('Unlock12', 0);" ||
    fail "could not prepare the save"
for slot in $(seq 0 11); do
    sqlite3 "$save/prefs.db" "INSERT INTO prefs VALUES ('Unlock$slot', 0), ('LevelStar$slot', 2)" ||
        fail "could not prepare slot $slot"
done

# The bonus's first day pays 200 and the slot costs 500; slot 10 is started, which takes an energy, and won with
# three stars, which pay its 270.
end=$(run journey_levels.txt "${on_save[@]}")
expect "$end" '"scene":"MainUI","screens":[]'
expect "$end" '"level":10'
expect "$end" '"cash":19970'
expect "$end" '"energy":7'
grep -q '"screens":\["FinishWin"\],"level":10,"case":"Spleen_Excise".*"won":true,"stars":3' "$work/out" ||
    fail "slot 10 did not end on its won result: $(grep '^{' "$work/out" | head -1)"
stored ContinousDailyBonus 1
stored Unlock13 0
stored CashNum 19970
stored TotalOperationNum 1
stored OperationCompleteNum 1
stored LevelStar10 3

# The shop's own scripts: two titanium scalpels and a blood bag bought, the scalpel equipped and taken in slot 12.
end=$(run shop_buy.txt "${on_save[@]}")
expect "$end" '"screens":[]'
end=$(run shop_operate.txt "${on_save[@]}")
expect "$end" '"tool":"Knife(Clone)"'
stored ShopToolType1 1
stored ShopToolType14 1
stored EquippedTool 1922
cash=$(value CashNum)
energy=$(field "$end" energy)

# 3 energy for 2000 cash, 1 for a video, 5000 cash from a pack, 20 blood bags from the offer, 100 cash for the
# main table's video, 5 energy for the achievement; then the volumes and Leave, which ends the run.
end=$(run journey_dialogs.txt "${on_save[@]}")
expect "$end" '"cash":null'
states=$(grep '^{' "$work/out")
grep -q "\"cash\":$((cash + 3100)),\"energy\":$((energy + 9))" <<<"$states" ||
    fail "the dialogs left cash and energy at $(grep -o '"cash":[0-9]*,"energy":[0-9]*' <<<"$states" | tail -1)"
stored CashNum $((cash + 3100))
stored ShopToolType14 21
stored SoundVol 0.0
[ "$(value RewardReceived)" = 16 ] || fail "the achievement of the time on duty is not claimed: $(value RewardReceived)"
awk -v v="$(value MusicVol)" 'BEGIN { exit !(v > 0.9) }' || fail "the music stayed at $(value MusicVol)"

# A restart finds it all as it was left.
end=$(run journey_restart.txt "${on_save[@]}")
expect "$end" "\"cash\":$((cash + 3100)),\"energy\":$((energy + 9))"
expect "$end" '"screens":["LevelSelect"]'
stored Unlock13 0
stored EquippedTool 1922
stored SoundVol 0.0
echo "journey: every step by touch, and all of it kept over restarts"
