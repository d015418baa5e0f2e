#!/usr/bin/env bash
# The installed game runs from anywhere: `cmake --install` into a fresh prefix, then the link in its bin starts the
# game from another folder, which draws its first screens with its data found and no error, and the desktop entry
# is valid and names a program and an icon that were installed.
#     install_test.sh BUILD_FOLDER
set -eu
build=$1
. "$(dirname "$0")/real_window.sh"
begin_window_test "install test"
fail_details() { cat "$work/log" "$work/out" 2>/dev/null; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.out" || fail "the install failed"
prefix=$work/prefix
entry=$prefix/share/applications/tarnwick.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -q '^Exec=tarnwick$' "$entry" || fail "the desktop entry does not start tarnwick"
desktop-file-validate "$entry" >"$work/validate.out" 2>&1 || { cat "$work/validate.out"; fail "the desktop entry is not valid"; }
[ -f "$prefix/share/icons/hicolor/256x256/apps/tarnwick.png" ] || fail "no icon"

start_screen 480x800 150
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$prefix/bin/tarnwick" --host none --data-dir "$work/data" --debug-log "$work/log" >"$work/out" 2>&1 &
game=$!
find_window >/dev/null || fail "no window appeared"
sleep 4
kill -0 "$game" || fail "the installed game stopped"
import -window root "$work/shot.png"
# A picture of the main table, not a blank window: its pixels vary.
spread=$(convert "$work/shot.png" -colorspace Gray -format "%[fx:int(1000*standard_deviation)]" info:)
[ "$spread" -gt 50 ] || fail "the window stays blank"
! grep -E "^error|no resource" "$work/log" "$work/out" || fail "the installed game reported an error"
echo "install test: passed"
