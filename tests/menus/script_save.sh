# Sourced by the tests that play scripts by touch on one prepared save, after setting `name` (for messages),
# `playtest` and `scripts`. A run's pictures and output go to a temporary folder, thrown away at the end.
#     run SCRIPT [OPTION...]   plays it and prints its last state line; a run that fails ends the test
#     value KEY                a stored value of the save
#     expect TEXT PART         ends the test unless TEXT holds PART
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/save"
mkdir -p "$save"

fail() { echo "$name: $*" >&2; exit 1; }
value() { sqlite3 "$save/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"; }
run() {
    local script=$1
    shift
    "$playtest" run "$scripts/$script" --shots "$work" "$@" >"$work/out" 2>"$work/err" ||
        fail "$script ended with $?: $(cat "$work/err") $(tail -1 "$work/out")"
    grep '^{' "$work/out" | tail -1
}
expect() {
    case "$1" in *"$2"*) ;; *) fail "ended without $2: $1" ;; esac
}
