#!/usr/bin/env bash
# Drives the real program by real input: opens a data file through the open
# dialog, groups the first variable into a single-choice question with the
# tool column's button, copies the VAR text, and compares the clipboard with
# the expected text. Usage: zyr_smoke.sh ZYR_EXE SOURCE_DIR
set -euo pipefail

exe=$1
source_dir=$2
# The display of this test's lane (scripts/test may start several), where
# scripts/wine-run puts the program too.
lane_display=ZYR_DISPLAY_${ZYR_DISPLAY_LANE:-1}
[ -z "${!lane_display:-}" ] || export DISPLAY=${!lane_display}
# The whole script holds the display (see scripts/wine-run), so that the
# program it starts is the one it can kill.
if [ -n "${ZYR_DISPLAY_LANE:-}" ] && [ -z "${ZYR_HOLDS_DISPLAY:-}" ]; then
  export ZYR_HOLDS_DISPLAY=1
  exec flock -o "${TMPDIR:-/tmp}/zyr-display${DISPLAY:-none}.lock" bash "$0" "$@"
fi
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$source_dir/tests/fixtures/sav/sample.sav" "$work/sample.sav"
windows_path="Z:$(echo "$work/sample.sav" | tr / '\\')"

"$source_dir/scripts/wine-run" "$exe" &
pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Z-Y-R v1\.55\.0711$' | head -1)
[ -n "$window" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 1

# Positions in the window at its design size (the frame's top-left corner).
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 0.5
}

click 413 70 # the open-data button
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name 'Open SPSS data file' | head -1)
[ -n "$dialog" ] || { echo "the open dialog did not show" >&2; exit 1; }
# The skinned dialog lists its folder and the look-in chain before it takes keys.
sleep 2
xdotool type --delay 20 "$windows_path"
xdotool key Return
sleep 3

click 254 121 # the first row, in the ID column
click 20 163 # the single-choice button
click 20 629 # copy the VAR text of all questions

actual=$(timeout 10 xclip -selection clipboard -o | tr -d '\r')
expected=$(tr -d '\r' < "$source_dir/tests/app/smoke/sample_single.var")
if [ "$actual" != "$expected" ]; then
  echo "the clipboard holds:" >&2
  echo "$actual" >&2
  exit 1
fi
echo "the clipboard holds the VAR text of the new question"
