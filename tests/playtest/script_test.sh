#!/usr/bin/env bash
# A playtest script plays to its end without an error, and its last state line holds what is expected.
#     script_test.sh PATH_OF_PLAYTEST SCRIPT EXPECTED...
set -u
playtest=$1
script=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$playtest" run "$script" --shots "$work" >"$work/out" 2>"$work/err"
code=$?
end=$(tail -1 "$work/out")
if [ "$code" != 0 ]; then
    echo "script test: $(basename "$script") ended with $code: $(cat "$work/err") $end" >&2
    exit 1
fi
for expected in "$@"; do
    case "$end" in
        *"$expected"*) ;;
        *) echo "script test: $(basename "$script") ended without $expected: $end" >&2; exit 1 ;;
    esac
done
echo "script test: $(basename "$script") ended with $*"
