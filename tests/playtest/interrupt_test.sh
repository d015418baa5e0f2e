#!/usr/bin/env bash
# The surgeon, interrupted at random moments, still brings the operation to a result (won or lost) with no error,
# and the record of the run replays to the same end. Any further options go to both runs.
#     interrupt_test.sh PATH_OF_PLAYTEST LEVEL SEED [OPTION...]
set -u
playtest=$1
level=$2
seed=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$playtest" level "$level" --interrupt "$seed" "$@" --record "$work/record.txt" >"$work/first" 2>"$work/err"
code=$?
if [ "$code" != 0 ]; then
    echo "interrupt test: level $level seed $seed ended with $code: $(grep -v 'interrupted at' "$work/err")" >&2
    echo "interrupt test: $(tail -1 "$work/first")" >&2
    exit 1
fi
grep -q '"won":\(true\|false\)' "$work/first" || { echo "interrupt test: no result: $(cat "$work/first")" >&2; exit 1; }
"$playtest" run "$work/record.txt" "$@" >"$work/again" 2>/dev/null
[ "$(tail -1 "$work/first")" = "$(tail -1 "$work/again")" ] ||
    { echo "interrupt test: the record replayed to $(tail -1 "$work/again"), not $(tail -1 "$work/first")" >&2; exit 1; }
echo "interrupt test: level $level seed $seed ended ($(grep -o 'interrupted by .*' "$work/err")) and replayed"
