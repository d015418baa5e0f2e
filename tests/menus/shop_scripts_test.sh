#!/usr/bin/env bash
# By touch from a save with the training won: buy and equip in the shop, find it all again after a restart, take
# the bought scalpel in an operation, and open and close the shop from an operation without a host.
#     shop_scripts_test.sh PATH_OF_PLAYTEST SCRIPTS_FOLDER
set -u
playtest=$1
scripts=$2
name="shop scripts"
. "$(dirname "$0")/script_save.sh"

# The training operations and the guided levels won (so that the level select opens on slot 12, past the
# advice), their tutorials seen, and cash to spend; today's offer and daily bonus already
# seen, so that nothing opens over the main table or the shop (the player's clock starts on day 739251).
sqlite3 "$save/prefs.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
INSERT INTO prefs VALUES ('IsFirstPlay', 0), ('IsFirstBackMainTable', 0), ('Unlock-4', 0), ('Unlock-3', 0),
    ('Unlock-2', 0), ('Unlock0', 0), ('LevelStar-4', 3), ('LevelStar-3', 3), ('FirstPlay-4', 0),
    ('FirstPlay-3', 0), ('FirstWin-4', 0), ('FirstWin-3', 0), ('Ex1_Win', 0), ('Ex2_Win', 0), ('CashNum', 1000),
    ('ShowSaleShopDay', '739251'), ('ShowSaleHomeDay', '739251'), ('LastGetBonusDay', '20089'),
        ('LevelStar0', 2), ('Unlock1', 0), ('LevelStar1', 2), ('Unlock2', 0), ('LevelStar2', 2), ('Unlock3', 0), ('LevelStar3', 2), ('Unlock4', 0), ('LevelStar4', 2), ('Unlock5', 0), ('LevelStar5', 2), ('Unlock6', 0), ('LevelStar6', 2), ('Unlock7', 0), ('LevelStar7', 2), ('Unlock8', 0), ('LevelStar8', 2), ('Unlock9', 0), ('LevelStar9', 2), ('Unlock10', 0), ('LevelStar10', 2), ('Unlock11', 0), ('LevelStar11', 2), ('Unlock12', 0);" ||
    fail "could not prepare the save"

end=$(run shop_buy.txt --data-dir "$save")
expect "$end" '"screens":[]'
[ "$(value ShopToolType1)" = 2 ] || fail "bought scalpels: $(value ShopToolType1), not 2"
[ "$(value ShopToolType14)" = 1 ] || fail "bought blood bags: $(value ShopToolType14), not 1"
[ "$(value EquippedTool)" = 1922 ] || fail "equipped mask: $(value EquippedTool), not the titanium scalpel's 1922"
cash=$(value CashNum)

end=$(run shop_operate.txt --data-dir "$save")
expect "$end" '"scene":"OperationScence"'
expect "$end" '"tool":"Knife(Clone)"'
expect "$end" "\"cash\":$cash"
[ "$(value ShopToolType1)" = 1 ] || fail "the operation left $(value ShopToolType1) scalpels, not 1"
[ "$(value EquippedTool)" = 1922 ] || fail "the titanium scalpel is no longer equipped: $(value EquippedTool)"

run shop_no_host.txt --host none >/dev/null
grep -q '"screens":\["Shop"\]' "$work/out" || fail "the shop did not open without a host: $(cat "$work/out")"
end=$(tail -1 "$work/out")
expect "$end" '"screens":[]'
expect "$end" '"scene":"OperationScence"'
echo "shop scripts: bought, kept over a restart, used in an operation and opened without a host"
