#!/usr/bin/env bash
# The surgeon wins a case by touch, and the record of its run replays to the same end; any further options (a
# size, a rate) are given to both runs.
#     surgeon_test.sh PATH_OF_PLAYTEST LEVEL CASE [OPTION...]
# (--expert, --leave-advice and --undo tell the surgeon how to play: first run only)
set -u
playtest=$1
level=$2
case=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$playtest" level "$level" --case "$case" "$@" --record "$work/record.txt" >"$work/first" 2>"$work/err"
code=$?
if [ "$code" != 0 ]; then
    echo "surgeon test: level $level $case ended with $code: $(cat "$work/err") $(tail -1 "$work/first")" >&2
    exit 1
fi
grep -q '"won":true' "$work/first" || { echo "surgeon test: not won: $(cat "$work/first")" >&2; exit 1; }
# The record's first line already asks for the expert's stock, and the record holds the surgeon's touches.
replay=()
for option in "$@"; do
    case "$option" in --expert | --leave-advice | --undo) ;; *) replay+=("$option") ;; esac
done
"$playtest" run "$work/record.txt" "${replay[@]}" >"$work/again" 2>/dev/null
[ "$(tail -1 "$work/first")" = "$(tail -1 "$work/again")" ] ||
    { echo "surgeon test: the record replayed to $(tail -1 "$work/again"), not $(tail -1 "$work/first")" >&2; exit 1; }
echo "surgeon test: level $level $case won and replayed"
