#!/usr/bin/env bash
# The monkey survives its frames with no error, hang or growth in memory, and the record of its run replays to the
# same end.
#     monkey_test.sh PATH_OF_PLAYTEST SEED FRAMES [LEVEL]
set -u
playtest=$1
seed=$2
frames=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
from=()
[ $# -ge 4 ] && from=(--level "$4")

cd "$work"
"$playtest" --seed "$seed" --record "$work/record.txt" monkey --frames "$frames" "${from[@]}" >"$work/first" 2>"$work/err"
code=$?
if [ "$code" != 0 ]; then
    echo "monkey test: $(grep monkey: "$work/err")" >&2
    [ -f "$work/record.txt" ] && cp "$work/record.txt" "${TMPDIR:-/tmp}/monkey-$seed.txt" &&
        echo "monkey test: the run's script is kept in ${TMPDIR:-/tmp}/monkey-$seed.txt" >&2
    exit 1
fi
state=$(grep '^{' "$work/first" | tail -1)
"$playtest" --seed "$seed" run "$work/record.txt" >"$work/again" 2>/dev/null
[ "$state" = "$(tail -1 "$work/again")" ] ||
    { echo "monkey test: the record replayed to $(tail -1 "$work/again"), not $state" >&2; exit 1; }
echo "monkey test: seed $seed survived $frames frames and replayed"
