#!/usr/bin/env bash
# The game killed at random moments of play, many times over one save: after every kill the save must open without
# a word and hold what the game last saved before the kill. Runs alternate between the monkey from the game's start
# and the surgeon in a guided level, so that cash, energy, stars, stock and purchases all change.
#
# Each run notes every save it makes (--save-journal). The killed run's save must be the journal's last save; when
# the kill fell between a save and its note, the run is played again, unkilled, from a copy of the save it started
# on, and the save must be one that the replay makes after the notes that the killed run had written.
#     kill_test.sh PATH_OF_PLAYTEST KILLS [SEED]
set -u
playtest=$1
kills=$2
seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
RANDOM=$seed
mkdir save

fail() {
    echo "kill test: kill $1 ($2): $3" >&2
    cp -r "$work/before" "${TMPDIR:-/tmp}/kill-test-save-$seed" 2>/dev/null &&
        echo "kill test: the save it started on is kept in ${TMPDIR:-/tmp}/kill-test-save-$seed" >&2
    exit 1
}

# The run of kill i on the save in folder $1, noting its saves in $2; $3 bounds a monkey's frames.
run_of() {
    local s=$((seed * 1000 + i))
    run=("$playtest" --seed $s --data-dir "$1" --save-journal "$2")
    if ((i % 2)); then run+=(monkey --frames "$3"); else run+=(level $((s % 10))); fi
}

before=$("$playtest" save save) || fail 0 "a new save" "it cannot be read"
total=0
replays=0
for ((i = 1; i <= kills; i++)); do
    rm -rf before journal replay replay.txt
    cp -r save before
    run_of save journal 100000000
    "${run[@]}" >/dev/null 2>&1 &
    pid=$!
    wait_ms=$((RANDOM % 2500 + 20))
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    what="run $((i % 2 ? 1 : 2)) after ${wait_ms} ms"
    after=$("$playtest" save save 2>err) || fail $i "$what" "the save cannot be read: $(cat err)"
    notes=$(grep -c '' journal 2>/dev/null)
    last=$([ -s journal ] && tail -n 1 journal | cut -f 2)
    if [ "$notes" = 0 ] && [ "$after" = "$before" ] || [ "$after" = "$last" ]; then
        before=$after
        total=$((total + 1))
        continue
    fi
    frame=$([ -s journal ] && tail -n 1 journal | cut -f 1 || echo 0)
    replays=$((replays + 1))
    run_of before replay.txt $((frame + 20000))
    "${run[@]}" >/dev/null 2>&1
    tail -n +$((notes + 1)) replay.txt | cut -f 2 | grep -qxF -- "$after" ||
        fail $i "$what" "the save holds neither the last save noted before the kill nor one made after it"
    before=$after
    total=$((total + 1))
done
echo "kill test: $total kills ($replays between a save and its note), every save read back whole, nothing saved lost"
