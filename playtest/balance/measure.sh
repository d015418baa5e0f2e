#!/usr/bin/env bash
# The surgeon plays every slot over several seeds with the basic instruments, and the figures of each run are written
# as one row of a plain table: what the time and bleeding limits of resources/tables are balanced from
# (docs/balance.md).
#     playtest/balance/measure.sh [PLAYTEST [FIRST_SEED LAST_SEED [SLOT...]]] > playtest/balance/runs.txt
# Defaults: build/playtest, seeds 1 to 12, slots 0 to 63. Two runs go at a time (TARNWICK_JOBS to change that).
# In the battlefield tent the clock counts down, so the time taken is read there as the countdown minus the time left.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${1:-$root/build/playtest}
first=${2:-1}
last=${3:-12}
shift $(($# < 3 ? $# : 3))
slots=${*:-$(seq 0 63)}
countdowns=$(tr '\n' ' ' <"$root/resources/tables/LevelTime.txt")

# One run: "SLOT SEED" in, one row out.
play() {
    local slot=$1 seed=$2 line
    line=$("$playtest" level "$slot" --seed "$seed" 2>/dev/null | tail -1)
    field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" <<<"$line" | tr -d '"'; }
    local seconds elapsed
    seconds=$(field seconds)
    [ -n "$seconds" ] && [ "$seconds" != null ] || seconds=0
    elapsed=$seconds
    if [ "$(field scene)" = BattleFieldHospital ]; then
        local limits=($countdowns)
        elapsed=$(awk -v t="${limits[$slot]}" -v s="$seconds" 'BEGIN { print t - s }')
    fi
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%.0f\n' "$slot" "$seed" "$(field scene)" "$(field case)" \
        "$(field won)" "$(field stars)" "$seconds" "$elapsed" "$(field bleeding)" "$(field health)"
}
export -f play
export playtest countdowns

echo "# The surgeon's runs with the basic instruments: playtest level SLOT --seed SEED, one row a run."
echo "# Measured $(date -u '+%Y-%m-%d %H:%M UTC') at commit $(git -C "$root" rev-parse --short HEAD), seeds $first to $last,"
echo "# with the countdowns of LevelTime as they stood then: $countdowns"
echo "# clock: the operation clock at the end (the time left on a countdown); elapsed: the seconds taken; bleeding:"
echo "# the rate at the result screen; health: what was left."
printf 'slot\tseed\tscene\tcase\twon\tstars\tclock\telapsed\tbleeding\thealth\n'
for slot in $slots; do
    for seed in $(seq "$first" "$last"); do echo "$slot $seed"; done
done | xargs -P "${TARNWICK_JOBS:-2}" -L 1 bash -c 'play "$@"' _ | sort -n -k1,1 -k2,2
