#!/usr/bin/env bash
# The surgeon earns all three stars on a slot, with the basic instruments, on the case that each seed deals.
#     three_stars_test.sh PATH_OF_PLAYTEST SLOT SEED...
set -u
playtest=$1
slot=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in "$@"; do
    "$playtest" level "$slot" --seed "$seed" >"$work/out" 2>"$work/err"
    last=$(tail -1 "$work/out")
    grep -q '"won":true' <<<"$last" && grep -q '"stars":3' <<<"$last" ||
        { echo "three stars test: slot $slot, seed $seed: $(cat "$work/err") $last" >&2; exit 1; }
done
echo "three stars test: slot $slot won with three stars on seeds $*"
