#!/usr/bin/env bash
# The two programs' command lines: a bad option or no display is one clear line and a failure; playtest's options
# reach the run, its state line is JSON, its exit code tells errors, and its record replays to the same end.
#     command_line_test.sh PATH_OF_TARNWICK PATH_OF_PLAYTEST
set -u
tarnwick=$1
playtest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "command line test: $*" >&2
    failures=$((failures + 1))
}

# expect CODE PATTERN COMMAND...: the command exits with CODE and prints one line to standard error matching PATTERN.
expect() {
    local code=$1 pattern=$2
    shift 2
    "$@" >"$work/out" 2>"$work/err" </dev/null
    local got=$?
    [ "$got" = "$code" ] || fail "$* exited with $got, not $code"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$* printed $(wc -l <"$work/err") lines, not one: $(cat "$work/err")"
    grep -q -- "$pattern" "$work/err" || fail "$* said \"$(cat "$work/err")\", not $pattern"
}

expect 2 "not expected: --colour" "$tarnwick" --colour
expect 2 "480x800, not 480" "$tarnwick" --size 480
expect 2 "--host" "$tarnwick" --host phone
expect 1 "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$tarnwick"
"$tarnwick" --help | grep -q -- "--data-dir" || fail "tarnwick --help does not list --data-dir"

printf 'wait 2\njump\n' >"$work/bad.txt"
expect 2 "bad.txt:2: unknown command \"jump\"" "$playtest" run "$work/bad.txt"
expect 2 "cannot read the script" "$playtest" run "$work/none.txt"
expect 2 "--fps" "$playtest" run - --fps 0

script='wait 5\ndown 0 10 10\nmove 0 20 20\nwait 2\nup 0 20 20\ntap 50 60\nback\nfocus off\nclock 60\nwait 1\nstate\n'
printf "$script" | "$playtest" --seed 3 run - --size 240x400 --record "$work/record.txt" >"$work/first" ||
    fail "the script failed: $(cat "$work/first")"
grep -qx '{"frame":11,"scene":"MainUI","screens":\[[^]]*\],.*"errors":0}' "$work/first" || fail "unexpected state: $(cat "$work/first")"
[ "$(wc -l <"$work/first")" = 2 ] || fail "state and the end should print a line each: $(cat "$work/first")"
"$playtest" --seed 3 run "$work/record.txt" --size 240x400 >"$work/again" || fail "the record failed to replay"
[ "$(tail -1 "$work/first")" = "$(cat "$work/again")" ] || fail "the record replayed to $(cat "$work/again")"

expect 2 "there is no level 99" "$playtest" level 99
expect 2 "there is no case \"Gout\"" "$playtest" level 0 --case Gout

printf 'tap-on Nothing\n' | "$playtest" run - >/dev/null 2>&1
[ $? = 1 ] || fail "an error in the run did not fail it"

[ "$failures" = 0 ] || exit 1
echo "command line test: passed"
