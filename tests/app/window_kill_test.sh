#!/usr/bin/env bash
# The window program killed with SIGKILL at random moments of play by mouse, several times over one save folder:
# every other run goes straight into a level, the others stay in the menus, and the mouse clicks and drags at
# random. After each kill the save must open without a word, the store pass its own check, no count that only grows
# (stars, operations) go back, and the save hold the last state that was read from it during play or a later one,
# never one it had already left.
#     window_kill_test.sh PATH_OF_TARNWICK PATH_OF_PLAYTEST KILLS [SEED]
set -u
tarnwick=$1
playtest=$2
kills=$3
seed=${4:-1}
. "$(dirname "$0")/real_window.sh"
begin_window_test "window kill test"
mkdir -p "$work/save"
i=0
start_screen 480x800 150
RANDOM=$seed
now_ms() { echo $(($(date +%s%N) / 1000000)); }
rows() { sqlite3 "$work/save/prefs.db" 'SELECT key, value FROM prefs ORDER BY key' 2>/dev/null; }

# Random clicks and drags for a random time, noting each new state that the save is seen to hold.
play() {
    local end=$(($(now_ms) + RANDOM % 6000 + 1500)) x y seen
    states=0
    while (($(now_ms) < end)); do
        x=$((RANDOM % 460 + 10)) y=$((RANDOM % 780 + 10))
        if ((RANDOM % 3)); then
            xdotool mousemove --window "$window" $x $y click 1 2>/dev/null
        else
            xdotool mousemove --window "$window" $x $y mousedown 1 \
                mousemove --window "$window" $(((x + RANDOM % 200 + 380) % 480)) $(((y + RANDOM % 200 + 700) % 800)) \
                sleep 0.1 mouseup 1 2>/dev/null
        fi
        seen=$(rows) || seen=
        if [ -n "$seen" ] && { ((states == 0)) || [ "$seen" != "$(cat "$work/state.$((states - 1))")" ]; }; then
            echo "$seen" >"$work/state.$states"
            states=$((states + 1))
        fi
        sleep 0.$((RANDOM % 4))
    done
}

"$playtest" save "$work/save" >"$work/before" || fail "a new save cannot be read"
for ((i = 1; i <= kills; i++)); do
    test_name="window kill test: kill $i"
    args=(--size 480x800 --data-dir "$work/save")
    if ((i % 2)); then args+=(--level $((RANDOM % 12))); fi
    rm -f "$work"/state.*
    "$tarnwick" "${args[@]}" >"$work/out" 2>&1 &
    game=$!
    window=$(find_window) || fail "no window appeared"
    xdotool windowmove --sync "$window" 0 0
    play
    kill -KILL "$game"
    wait "$game" 2>/dev/null
    game=
    "$playtest" save "$work/save" >"$work/after" 2>"$work/err" || fail "the save cannot be read: $(cat "$work/err")"
    [ -s "$work/err" ] && fail "reading the save said: $(cat "$work/err")"
    [ "$(sqlite3 "$work/save/prefs.db" 'PRAGMA integrity_check')" = ok ] || fail "the store fails its own check"
    after=$(rows)
    if ((states > 1)) && [ "$after" != "$(cat "$work/state.$((states - 1))")" ]; then
        for ((k = 0; k < states - 1; k++)); do
            [ "$after" = "$(cat "$work/state.$k")" ] && fail "the save went back to a state it had left during play"
        done
    fi
    python3 - "$work/before" "$work/after" <<'EOF' || fail "a count that only grows went back"
import json, sys
before, after = (json.load(open(name)) for name in sys.argv[1:3])
for key, value in before.items():
    if (key.startswith("LevelStar") or key in ("TotalOperationNum", "OperationCompleteNum")) and after.get(key, 0) < value:
        sys.exit(f"{key} was {value}, now {after.get(key)}")
EOF
    cp "$work/after" "$work/before"
done
echo "window kill test: $kills kills, every save read back whole and nothing saved went back"
