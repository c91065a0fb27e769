# shellcheck shell=bash
# The conditions and reasons await_true evaluates name the variables of its
# callers, and the callers define the conditions they hand it.
# shellcheck disable=SC2016,SC2034,SC2317
# Sourced by the scripts that drive the real program by real input. Sourced
# with the script's own arguments (ZYR_EXE SOURCE_DIR): it takes the lane's
# display for the whole script, makes a work folder, and gives the steps that
# start the program, press on it, type into it and wait on what it leaves
# behind. Every wait is bounded; a failed wait ends the script with a message.

exe=$1
source_dir=$2
smoke_dir=$source_dir/tests/app/smoke
# The display of this test's lane (scripts/test may start several; CTest
# gives the test one), where scripts/wine-run puts the program too.
if [ -z "${ZYR_DISPLAY_LANE:-}" ] && [[ ${CTEST_RESOURCE_GROUP_0_DISPLAYS:-} =~ ^id:([0-9]+), ]]; then
  export ZYR_DISPLAY_LANE=${BASH_REMATCH[1]}
fi
lane_display=ZYR_DISPLAY_${ZYR_DISPLAY_LANE:-1}
[ -z "${!lane_display:-}" ] || export DISPLAY=${!lane_display}
# The whole script holds the display (see scripts/wine-run), so that the
# program it starts is the one it can kill.
if [ -n "${ZYR_DISPLAY_LANE:-}" ] && [ -z "${ZYR_HOLDS_DISPLAY:-}" ]; then
  export ZYR_HOLDS_DISPLAY=1
  exec flock -o "${TMPDIR:-/tmp}/zyr-display${DISPLAY:-none}.lock" bash "$0" "$@"
fi
work=$(mktemp -d)
# The build folder of the program (the nearest above it with a CMake cache):
# the roads' pictures go under its screenshots.
build_dir=$(cd "$(dirname "$exe")" && pwd)
while [ "$build_dir" != / ] && [ ! -f "$build_dir/CMakeCache.txt" ]; do build_dir=$(dirname "$build_dir"); done
road_shots=$build_dir/screenshots/app/roads
mkdir -p "$road_shots"
pid=
window=
input_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap input_cleanup EXIT

fail() {
  echo "$*" >&2
  # What the screen showed then, for whoever reads the failure.
  picture_screen "failed_$(basename "$0" .sh)" 2>/dev/null || true
  # What Wine said, when the program fails rather than the script.
  [ ! -s "$work/wine.log" ] || grep -v 'Read access denied' "$work/wine.log" | tail -20 >&2
  exit 1
}

# The Windows name of a file in the work folder.
windows_path() {
  echo "Z:$(echo "$work/$1" | tr / '\\')"
}

# One look for visible windows whose title matches. xdotool gives up on the
# whole search when a window goes away while it looks (a menu, a hint), so a
# look that fails says nothing either way: the waits look again.
find_windows() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null
}

# Waits until a window whose title matches shows; prints its id.
await_window() {
  local id end=$((SECONDS + ${2:-30}))
  until id=$(find_windows "$1" | head -1) && [ -n "$id" ]; do
    [ $SECONDS -lt $end ] || fail "no window \"$1\" showed"
    sleep 0.1
  done
  echo "$id"
}

# Waits until no window whose title matches shows any more: two looks in a
# row find none.
await_gone() {
  local misses=0 end=$((SECONDS + ${2:-30}))
  while [ $misses -lt 2 ]; do
    if [ -n "$(find_windows "$1")" ]; then misses=0; else misses=$((misses + 1)); fi
    [ $SECONDS -lt $end ] || fail "the window \"$1\" stayed"
    sleep 0.1
  done
}

# The rectangle of a window on the screen: x y width height.
window_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width/ {w = $2} /Height/ {h = $2} END {print x, y, w, h}'
}

# Pictures a window (the main one by default) as the screen shows it, for
# review: build/<config>/screenshots/app/roads/NAME.png.
picture() {
  local rect
  rect=$(window_rect "${2:-$window}")
  # shellcheck disable=SC2086 # the four numbers of the rectangle
  python3 "$smoke_dir/screen_probe.py" png $rect "$road_shots/$1.png"
}

# Pictures the whole screen: menus and dialogs beside the main window.
picture_screen() {
  local w h
  read -r w h < <(xwininfo -root | awk '/Width/ {w = $2} /Height/ {h = $2} END {print w, h}')
  python3 "$smoke_dir/screen_probe.py" png 0 0 "$w" "$h" "$road_shots/$1.png"
}

# The number of menus open: untitled windows beside the screen's own.
menus_open() { echo $(($(find_windows '^$' | wc -l) - 1)); }

# Waits until a condition holds, at most SECONDS, else fails saying why:
# await_true SECONDS WHY CONDITION [ARGS...], WHY a shell command whose output
# is the failure's text. Neither the X server's windows nor the clipboard nor
# Wine's files tell anyone of a change, so the condition is looked at again
# every tenth of a second until its deadline: the kit's one poll.
await_true() {
  local seconds=$1 why=$2 end
  shift 2
  end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || fail "$(eval "$why")"
    sleep 0.1
  done
}

# Waits until a command prints the expected count:
# await_count N WHAT COMMAND [ARGS...], WHAT naming the count in the failure.
await_count() {
  local expected=$1 what=$2
  shift 2
  prints() { [ "$("$@")" = "$expected" ]; }
  await_true 10 'echo "$("${@:2}") $what, not $expected"' prints "$@"
}

# Waits until a window has stopped painting: a look a little later sees the
# pixels of one of the two looks before (a caret blinks between two).
await_still() {
  local id=$1 geometry older='' before after end=$((SECONDS + 45))
  geometry=$(window_rect "$id")
  # shellcheck disable=SC2086 # the four numbers of the rectangle
  before=$(python3 "$smoke_dir/screen_probe.py" digest $geometry)
  while :; do
    sleep 0.2
    # shellcheck disable=SC2086
    after=$(python3 "$smoke_dir/screen_probe.py" digest $geometry)
    [ "$after" = "$before" ] || [ "$after" = "$older" ] && return 0
    [ $SECONDS -lt $end ] || fail "the window $id kept changing"
    older=$before
    before=$after
  done
}

# Starts the program and waits for its main window, faded in and painted.
start_program() {
  # Wine's own services outlive the program: they get the log too, not the
  # output of whoever runs the script.
  "$source_dir/scripts/wine-run" "$exe" >"$work/wine.log" 2>&1 &
  pid=$!
  window=$(await_window '^Z-Y-R v1\.55\.0711$' 60)
  await_still "$window"
  # The language of an earlier run is remembered; the titles waited on here
  # are the English ones.
  click 979 47
}

# Positions in the main window at its design size (the frame's top-left
# corner). The press follows once the pointer is there; the program takes
# the move and the press in that order, so a skinned button sees the mouse
# come in first, as from a hand.
click() {
  xdotool mousemove --sync --window "$window" "$1" "$2"
  xdotool click 1
}

# Clicks a drop button and waits for its menu: a window with no title, the
# only one beside the screen's own, faded in and painted.
open_menu() {
  local menu end=$((SECONDS + 10))
  click "$1" "$2"
  until menu=$(find_windows '^$' | tail -1) && [ "$(find_windows '^$' | wc -l)" -ge 2 ]; do
    [ $SECONDS -lt $end ] || fail "no menu showed"
    sleep 0.1
  done
  await_still "$menu"
}

# A click with Shift held: the tree adds the row range to its selection.
shift_click() {
  xdotool mousemove --sync --window "$window" "$1" "$2"
  xdotool keydown shift click 1 keyup shift
}

# A click at a position in another window (a dialog).
click_in() {
  xdotool mousemove --sync --window "$1" "$2" "$3"
  xdotool click 1
}

# Replaces the text of the edit at a position in a dialog by keys.
retype_in() {
  click_in "$1" "$2" "$3"
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 20 "$4"
}

# Answers a skinned file dialog by typing the file's name into it.
answer_file_dialog() {
  local title=$1 name=$2 dialog
  dialog=$(await_window "$title")
  # The dialog lists its folder and the look-in chain before it takes keys.
  await_still "$dialog"
  xdotool type --delay 20 "$(windows_path "$name")"
  xdotool key Return
  await_gone "$title"
}

# File operations show the progress window, which lingers a moment.
await_progress() {
  await_window '^File processing progress' 20 >/dev/null
  await_gone '^File processing progress' 30
}

# Opens a data file of the work folder through the open-data button and its
# skinned open dialog, and waits until the program has read it.
open_data_file() {
  click 413 70 # the open-data button
  answer_file_dialog '^Open SPSS data file$' "$1"
  await_progress
}

# The y of a row of the variables tree at the design size: the first row,
# then one every 18 pixels.
row() { echo $((120 + 18 * ($1 - 1))); }

# Waits until a file is written: there, and the same size a moment later.
await_file() {
  local file=$work/$1 size=-1 end=$((SECONDS + 20))
  until [ -s "$file" ] && [ "$(stat -c %s "$file")" = "$size" ]; do
    [ $SECONDS -lt $end ] || fail "$1 was not written"
    [ -s "$file" ] && size=$(stat -c %s "$file")
    sleep 0.2
  done
}

# Waits until a file holds the expected text (line ends aside).
await_file_text() {
  local file=$work/$1 expected=$2 end=$((SECONDS + 20))
  until [ -f "$file" ] && diff -q <(tr -d '\r' <"$file") <(tr -d '\r' <"$expected") >/dev/null; do
    if [ $SECONDS -ge $end ]; then
      [ -f "$file" ] || fail "$1 was not written"
      diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$file") >&2 || true
      fail "$1 is not the expected text (above: expected <, written >)"
    fi
    sleep 0.2
  done
}

# Runs a command that copies and prints what it put on the clipboard:
# clipboard_after COMMAND [ARGS...].
clipboard_after() {
  local marker="nothing copied yet"
  echo -n "$marker" | xclip -selection clipboard
  "$@"
  clipboard_not() { [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" != "$1" ]; }
  await_true 10 'echo "nothing reached the clipboard"' clipboard_not "$marker"
  timeout 5 xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}

# Clicks a copy button and prints what it put on the clipboard.
copied_by_click() { clipboard_after click "$1" "$2"; }

# Waits until the program has ended.
await_exit() {
  local end=$((SECONDS + 30))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $end ] || fail "the program did not end"
    sleep 0.2
  done
  pid=
}

# Answers the question box ("Confirm") with its default button, Yes.
confirm_default() {
  local confirm
  confirm=$(await_window '^Confirm$')
  await_still "$confirm"
  xdotool key Return
  await_gone '^Confirm$'
}
