#!/usr/bin/env bash
# A run leaves a picture of each of the nurse's steps that it should pass through, in FOLDER, kept for looking at.
#     lesson_pictures_test.sh PATH_OF_PLAYTEST FOLDER "STEP..." PLAYTEST_ARGUMENT...
# STEP is a lesson's step number (the pictures' "stepN") or an advice's ("adviceN").
set -u
playtest=$1
folder=$2
steps=$3
shift 3
rm -rf "$folder"
mkdir -p "$folder"
"$playtest" "$@" --lesson-shots "$folder" >"$folder/out" 2>"$folder/err"
code=$?
if [ "$code" != 0 ]; then
    echo "lesson pictures: $* ended with $code: $(cat "$folder/err") $(tail -1 "$folder/out")" >&2
    exit 1
fi
missing=()
for step in $steps; do
    case "$step" in advice*) name=$step ;; *) name=step$step ;; esac
    compgen -G "$folder/*-$name.png" >/dev/null || missing+=("$name")
done
if [ ${#missing[@]} != 0 ]; then
    echo "lesson pictures: $* left none of ${missing[*]}; it left $(cd "$folder" && ls ./*.png | tr '\n' ' ')" >&2
    exit 1
fi
echo "lesson pictures: $(cd "$folder" && ls ./*.png | wc -l) in $folder"
