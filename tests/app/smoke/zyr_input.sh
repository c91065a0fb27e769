# shellcheck shell=bash
# The conditions and reasons await_true evaluates name the variables of its
# callers, and the callers define the conditions they hand it.
# shellcheck disable=SC2016,SC2034,SC2317
# Sourced by the scripts that drive the real program by real input. Sourced
# with the script's own arguments (ZYR_EXE SOURCE_DIR): it takes the lane's
# display for the whole script, makes a work folder, and gives the steps that
# start the program, press on it, type into it and wait on what it leaves
# behind. Every wait is bounded; a failed wait ends the script with a message.
# The waits wait on events, not on the clock: one watcher (changes.py) tells
# of each change of the display's windows, the clipboard, what is painted and
# the work folder's files, and a wait looks at its condition again on each.

exe=$1
source_dir=$2
# Debian's interpreter, which scripts/setup gives the modules the steps use. A
# version manager's shim earlier on the PATH costs two seconds or more a
# start: longer than a hint stays on the screen, and every look at the screen
# or the files would lag by as much.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)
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
  exec flock -o "${TMPDIR:-/tmp}/zyr-display${DISPLAY:-none}-$(id -u).lock" bash "$0" "$@"
fi
# The roads type the work folder's path into the program's file dialogs, and
# the test display's keyboard types no letter outside its keymap (a TMPDIR
# below "ankieta łódzka" arrived as "ankieta dzka"): the folder lies in /tmp.
work=$(mktemp -d /tmp/zyr-road.XXXXXX)
# The build folder of the program (the nearest above it with a CMake cache):
# the roads' pictures go under its screenshots.
build_dir=$(cd "$(dirname "$exe")" && pwd)
while [ "$build_dir" != / ] && [ ! -f "$build_dir/CMakeCache.txt" ]; do build_dir=$(dirname "$build_dir"); done
road_shots=$build_dir/screenshots/app/roads
mkdir -p "$road_shots"
pid=
window=
changes=
watcher=
input_cleanup() {
  # A program a step held still (kill -STOP) takes its end once let go.
  if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then kill -CONT "$pid" 2>/dev/null || true; fi
  stop_watcher "$watcher" "$changes"
  # An exception that left one of the program's window procedures, which Wine
  # dropped there, fails the road as it fails any test (cmake/ZyrTesting.cmake).
  [ ! -s "$work/wine.log" ] || grep 'KiUserCallbackDispatcher ignoring exception' "$work/wine.log" >&2 || true
  rm -rf "$work"
}
trap input_cleanup EXIT

fail() {
  echo "$*" >&2
  # What the screen showed then, for whoever reads the failure.
  picture_screen "failed_$(basename "$0" .sh)" 2>/dev/null || true
  # What Wine said, when the program fails rather than the script (the traces of painted texts aside).
  [ ! -s "$work/wine.log" ] || grep -v -e 'Read access denied' -e ':trace:' "$work/wine.log" | tail -20 >&2
  exit 1
}

# Starts the watcher over the work folder and the folders named, on a
# descriptor of its own ($changes), and waits until it listens; a watcher
# started before replaces it. Whatever changes once it listens is a line on
# the descriptor, read by the next wait.
# shellcheck disable=SC2120 # the folders beyond the work folder are a road's own
watch_folders() {
  local old_watcher=$watcher old_changes=$changes line=
  exec {changes}< <(exec "$python" "$smoke_dir/changes.py" "$work" "$@")
  watcher=$!
  read -r -t 30 -u "$changes" line || true
  [ "$line" = ready ] || fail "the change watcher did not start"
  stop_watcher "$old_watcher" "$old_changes"
}

stop_watcher() { # pid descriptor
  [ -z "$1" ] || kill "$1" 2>/dev/null || true
  [ -z "$2" ] || eval "exec $2<&-"
}

# The time now in microseconds, into the variable named.
now_us() { printf -v "$1" '%s' "${EPOCHREALTIME//[!0-9]/}"; }

# What the watcher told of that a wait may need later: the files closed after
# writing (or moved into place) since the wait on them.
# and the progress windows mapped (how many, and the last one while it shows).
declare -A written=()
progress_shown=0 progress_awaited=0 progress_window= progress_open=
take_change() {
  case $1 in
    "file close_write "* | "file moved_to "*) written[${1#file * }]=1 ;;
    "file create "* | "file moved_from "* | "file delete "*) unset "written[${1#file * }]" ;;
    "window map "*) take_map "${1#window map }" ;;
    "window unmap "* | "window destroy "*) [ "${1##* }" != "$progress_window" ] || progress_open= ;;
  esac
}

# A window mapped: ID and its title.
take_map() {
  case ${1#* } in
    "File processing progress"* | "Postęp przetwarzania pliku"*)
      progress_window=${1%% *} progress_open=1 progress_shown=$((progress_shown + 1))
      ;;
  esac
}

# Takes the lines the watcher has queued: the changes up to now.
drain_changes() {
  local line
  while read -r -t 0 -u "$changes"; do
    read -r -u "$changes" line || fail "the change watcher ended"
    take_change "$line"
  done
}

# Waits for the watcher's next line at most MICROSECONDS; the line read goes
# into $change (empty when none came).
next_change() {
  local status=0 seconds
  change=
  printf -v seconds '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000))
  read -r -t "$seconds" -u "$changes" change || status=$?
  [ $status -le 128 ] || return 0
  [ $status = 0 ] || fail "the change watcher ended"
  take_change "$change"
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

# Whether a window whose title matches shows; its id goes into $found.
window_shows() {
  found=$(find_windows "$1" | sed -n 1p)
  [ -n "$found" ]
}

# Whether no window whose title matches shows: two looks in a row find none.
window_hidden() { [ -z "$(find_windows "$1")" ] && [ -z "$(find_windows "$1")" ]; }

# Waits until a window whose title matches shows; prints its id.
await_window() {
  local title=$1 found
  await_true "${2:-30}" 'echo "no window \"$title\" showed"' window_shows "$title"
  echo "$found"
}

# Waits until no window whose title matches shows any more.
await_gone() {
  local title=$1
  await_true "${2:-30}" 'echo "the window \"$title\" stayed"' window_hidden "$title"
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
  "$python" "$smoke_dir/screen_probe.py" png $rect "$road_shots/$1.png"
}

# Pictures the whole screen: menus and dialogs beside the main window.
picture_screen() {
  local w h
  read -r w h < <(xwininfo -root | awk '/Width/ {w = $2} /Height/ {h = $2} END {print w, h}')
  "$python" "$smoke_dir/screen_probe.py" png 0 0 "$w" "$h" "$road_shots/$1.png"
}

# The number of menus open: untitled windows beside the screen's own.
menus_open() { echo $(($(find_windows '^$' | wc -l) - 1)); }

# Waits until a condition holds, at most SECONDS, else fails saying why:
# await_true SECONDS WHY CONDITION [ARGS...], WHY a shell command whose output
# is the failure's text. The kit's one wait: the condition is looked at once
# the changes queued so far are taken, then again after each change the
# watcher tells of, until the deadline. A change after a look is a line
# still queued, so the next look cannot miss it.
await_true() {
  local seconds=$1 why=$2 end now change
  shift 2
  now_us end
  end=$((end + seconds * 1000000))
  while :; do
    drain_changes
    "$@" && return 0
    now_us now
    [ "$now" -lt "$end" ] || fail "$(eval "$why")"
    next_change $((end - now))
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

# Whether a line of the watcher tells of paint in a rectangle (x y width
# height) that is more than a caret's blink: a line one or two pixels thin.
paints_in() { # line x y width height
  local px py pw ph
  [[ $1 == "paint "* ]] || return 1
  read -r px py pw ph <<<"${1#paint }"
  [ "$pw" -gt 2 ] && [ "$ph" -gt 2 ] && [ "$px" -lt $(($2 + $4)) ] && [ $((px + pw)) -gt "$2" ] &&
    [ "$py" -lt $(($3 + $5)) ] && [ $((py + ph)) -gt "$3" ]
}

# Whether a window is at its full alpha: a layered window fading in carries
# its alpha as a property from before it shows until the fade has ended.
opaque() { ! xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null | grep ' = ' >/dev/null; }

# Waits until a window has stopped painting: its fade-in over, and nothing
# painted on it for a while after the last paint (MILLISECONDS, 300 by
# default): await_still ID [MILLISECONDS]. The fade's end is an event of its
# own, awaited first, as a busy machine can space its steps further apart
# than the quiet interval. Stillness has no event of its own, so it is a
# quiet interval by nature; the paints that end it are events.
await_still() {
  local id=$1 x y w h quiet=$((${2:-300} * 1000)) last end now left change
  await_true 45 'echo "the window $id kept fading"' opaque "$id"
  read -r x y w h < <(window_rect "$id")
  drain_changes
  now_us last
  end=$((last + 45000000))
  while :; do
    now_us now
    [ $((now - last)) -lt $quiet ] || return 0
    [ "$now" -lt "$end" ] || fail "the window $id kept changing"
    left=$((last + quiet - now))
    [ $left -lt $((end - now)) ] || left=$((end - now))
    next_change $left
    if paints_in "$change" "$x" "$y" "$w" "$h"; then now_us last; fi
  done
}

# Starts the program and waits for its main window, faded in and painted.
start_program() {
  # Wine's own services outlive the program: they get the log too, not the
  # output of whoever runs the script, nor the watcher's descriptor, which
  # they would hold open.
  "$source_dir/scripts/wine-run" "$exe" >"$work/wine.log" 2>&1 {changes}<&- &
  pid=$!
  window=$(await_window '^Z-Y-R v1\.55\.0711$' 60)
  # The first showing reads the skin, copies the screen and fades in; on a
  # busy machine its steps stand apart longer than a dialog's, and input
  # before the fade has ended is lost.
  await_still "$window" 1000
  # The language of an earlier run is remembered; the titles waited on here
  # are the English ones.
  click 979 47
}

# A digest of what a rectangle of the main window shows (x y width height
# from its top-left corner, taken by window_origin).
digest_of() {
  "$python" "$smoke_dir/screen_probe.py" digest $((left + $1)) $((top + $2)) "$3" "$4"
}
differs_from() { [ "$(digest_of "${@:2}")" != "$1" ]; }

# Clicks at X Y and waits until a rectangle of the main window (RX RY RW
# RH) shows something else, then until the window is still: a picture taken
# after it shows what the click did, however late a busy machine answers.
# click_and_await_change X Y WHAT RX RY RW RH, WHAT naming the change.
click_and_await_change() {
  local what=$3 before
  window_origin
  before=$(digest_of "${@:4}")
  click "$1" "$2"
  await_true 10 'echo "$what did not show"' differs_from "$before" "${@:4}"
  await_still "$window"
}

# Switches the program to Polish by its flag and waits until the window
# shows it: the project group's caption changes.
switch_to_polish() { click_and_await_change 979 73 "the window in Polish" 120 34 280 16; }

# Positions in the main window at its design size (the frame's top-left
# corner). The press follows once the pointer is there; the program takes
# the move and the press in that order, so a skinned button sees the mouse
# come in first, as from a hand.
click() {
  xdotool mousemove --sync --window "$window" "$1" "$2"
  xdotool click 1
}

# Whether a menu is open (a window with no title beside the screen's own);
# the last one's id goes into $found.
menu_shows() {
  local untitled
  untitled=$(find_windows '^$')
  found=$(echo "$untitled" | tail -1)
  [ "$(echo "$untitled" | wc -l)" -ge 2 ]
}

# Waits until a menu shows, faded in and painted, and prints its id:
# await_menu WHY, WHY the failure's text.
await_menu() {
  local failure=$1 found
  await_true 10 'echo "$failure"' menu_shows
  await_still "$found"
  echo "$found"
}

# Clicks a drop button and waits for its menu.
open_menu() {
  click "$1" "$2"
  await_menu "no menu showed" >/dev/null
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

# File operations show the progress window, which lingers a moment. The
# watcher tells of it as it maps and as it goes, so that a window that came
# and went while the script looked elsewhere (the file dialog going, on a
# busy machine) is not missed: a wait for a progress window since the last.
await_progress() {
  await_true 20 'echo "no window \"File processing progress\" showed"' progress_came
  await_true 30 'echo "the window \"File processing progress\" stayed"' progress_went
  progress_awaited=$progress_shown
}
progress_came() { [ "$progress_shown" -gt "$progress_awaited" ]; }
progress_went() { [ -z "$progress_open" ]; }

# Opens a data file of the work folder through the open-data button and its
# skinned open dialog, and waits until the program has read it.
open_data_file() {
  click 413 70 # the open-data button
  answer_file_dialog '^Open SPSS data file$' "$1"
  await_progress
}

# The main window's top-left corner on the screen, into $left and $top.
window_origin() {
  read -r left top < <(xdotool getwindowgeometry "$window" | awk -F'[ ,]+' '/Position/ {print $3, $4}')
}

# Starts the program on a copy of the survey's data file, opened through the
# open dialog, and takes the main window's corner.
start_on_survey() {
  cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
  start_program
  open_data_file survey.sav
  window_origin
}

# Edits the survey's data file as another program would: the label of Gender
# grown, so that the data begin further on.
grow_gender_label() { # file
  "$python" - "$1" <<'PY'
import sys
path = sys.argv[1]
data = open(path, "rb").read()
label = b"\x06\0\0\0Gender  "
assert label in data
open(path, "wb").write(data.replace(label, b"\x18\0\0\0Gender of the respondent", 1))
PY
}

# The y of a row of the variables tree at the design size: the first row,
# then one every 18 pixels.
row() { echo $((120 + 18 * ($1 - 1))); }

# Whether a file is written: there and not empty, and closed after writing
# (or moved into place) since the last wait on it as the watcher told, or, for
# a close told to a wait in a subshell, open for writing nowhere.
file_written() {
  [ -s "$1" ] || return 1
  [ -n "${written[$1]:-}" ] || "$python" "$smoke_dir/changes.py" closed "$1"
}

# Waits until a file of the work folder is written.
await_file() {
  local name=$1
  await_true 20 'echo "$name was not written"' file_written "$work/$name"
  unset "written[$work/$name]"
}

# Whether a file holds the expected text (line ends aside).
holds_text() { [ -f "$1" ] && diff -q <(tr -d '\r' <"$1") <(tr -d '\r' <"$2") >/dev/null; }

# Waits until a file holds the expected text; else shows how it differs.
await_file_text() {
  local name=$1 file=$work/$1 expected=$2
  text_differs() {
    [ -f "$file" ] || {
      echo "$name was not written"
      return
    }
    diff <(tr -d '\r' <"$expected") <(tr -d '\r' <"$file") >&2 || true
    echo "$name is not the expected text (above: expected <, written >)"
  }
  await_true 20 text_differs holds_text "$file" "$expected"
}

# Puts a text on the clipboard. xclip stays to serve it until another
# program takes the clipboard: it holds none of the script's outputs, so a
# road that fails before the program copies ends at once rather than when
# the test's time is up.
put_on_clipboard() {
  echo -n "$1" | xclip -selection clipboard >/dev/null 2>&1 {changes}<&-
}

# Runs a command that copies and prints what it put on the clipboard:
# clipboard_after COMMAND [ARGS...].
clipboard_after() {
  local marker="nothing copied yet"
  put_on_clipboard "$marker"
  "$@"
  clipboard_not() { [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" != "$1" ]; }
  await_true 30 'echo "nothing reached the clipboard"' clipboard_not "$marker"
  timeout 5 xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}

# Clicks a copy button and prints what it put on the clipboard.
copied_by_click() { clipboard_after click "$1" "$2"; }

# Copies the VAR and the JOB text through their buttons into $var and $job
# and fails unless they are the expected NAME.var and NAME.job of this folder.
copied_texts_are() { # name
  var=$(copied_by_click 20 629)
  [ "$var" = "$(tr -d '\r' <"$smoke_dir/$1.var")" ] ||
    fail "the VAR text differs: $(diff <(tr -d '\r' <"$smoke_dir/$1.var") <(echo "$var"))"
  job=$(copied_by_click 20 695)
  [ "$job" = "$(tr -d '\r' <"$smoke_dir/$1.job")" ] ||
    fail "the JOB text differs: $(diff <(tr -d '\r' <"$smoke_dir/$1.job") <(echo "$job"))"
}

# The ID of the question on a row of the tree, read through its in-place
# editor and the clipboard; Esc leaves the ID as it was.
question_id() { clipboard_after copy_question_id "$1"; }
copy_question_id() {
  await_still "$window"
  click 200 "$(row "$1")"
  xdotool key F2
  xdotool key ctrl+a ctrl+c Escape
}

# Types a new ID into the in-place editor of the question on a row.
rename_question() { # row id
  await_still "$window"
  click 200 "$(row "$1")"
  xdotool key F2 ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}

# Selects the rows FROM to TO: a click on the first, Shift+Down to the last.
select_rows() { # from to
  local at
  # A dialog just closed: the window that comes back to the front may take
  # the first click for its activation alone; a second selects the row anyway.
  await_still "$window"
  click 200 "$(row "$1")"
  await_still "$window"
  click 200 "$(row "$1")"
  for ((at = $1; at < $2; at++)); do xdotool key shift+Down; done
}

# Groups the rows FROM to TO as one scale from TOP down to 1 through the
# scale dialog, reached by the single-choice button's drop menu, with its
# averages grouped.
group_scale() { # from to top
  local dialog
  select_rows "$1" "$2"
  open_menu 40 163
  click 100 217 # Range + average
  dialog=$(await_window 'Definition\.\.\.$')
  await_still "$dialog"
  retype_in "$dialog" 62 87 "$3" # the top point
  click_in "$dialog" 26 166 # group averages
  # The box's hint would cover Accept: the pointer leaves it for the preview.
  xdotool mousemove --sync --window "$dialog" 300 400
  await_true 10 'echo "the hint of group averages stayed"' no_menu_open
  await_still "$dialog"
  picture "${4:-scale_dialog}_en" "$dialog"
  click_in "$dialog" 76 198 # Accept
  await_gone 'Definition\.\.\.$'
}

# Groups the rows FROM to TO as one multi-coded question by their value
# labels through the multiple-choice dialog.
group_multi_coded() { # from to [picture]
  local dialog
  select_rows "$1" "$2"
  click 20 187
  dialog=$(await_window 'Definition\.\.\.$')
  await_still "$dialog"
  click_in "$dialog" 28 111 # multi-coded
  click_in "$dialog" 217 111 # value labels
  await_still "$dialog"
  picture "${3:-multi_coded_dialog}_en" "$dialog"
  click_in "$dialog" 76 196 # Accept
  await_gone 'Definition\.\.\.$'
}
no_menu_open() { [ "$(menus_open)" = 0 ]; }

# Runs the rest of the road on a Polish system, as Wine takes the system
# code page from the locale (Polish: 1250); skipped where the locale is
# missing. Called before the program starts.
on_polish_system() {
  if ! locale -a 2>/dev/null | grep -ix 'pl_PL.utf8' >/dev/null; then
    echo "skipped: the pl_PL.UTF-8 locale is not installed (scripts/setup makes it)"
    exit 77
  fi
  export LC_ALL=pl_PL.UTF-8
}

# Exports the data file as fixed ASCII under NAME through the save dialog
# titled SAVE, where the system's code page cannot spell the strings: waits
# for the box titled BOX that says the export kept UTF-8, takes its picture
# PICTURE, checks that it says each TEXT given (the road reads painted
# texts), and closes it by Return.
export_keeping_utf8() { # SAVE BOX NAME PICTURE [TEXT...]
  local save=$1 title=$2 name=$3 shot=$4 box
  shift 4
  click 449 70 # the fixed-ASCII export
  answer_file_dialog "$save" "$name"
  await_progress
  box=$(await_window "$title")
  await_still "$box"
  picture "$shot" "$box"
  [ $# = 0 ] || painted_text_holds "$@" || fail "the box does not say that the export kept UTF-8, and why"
  xdotool key Return
  await_gone "$title"
}

# Reads the texts the program paints, which a road asks for before it starts
# the program: Wine then traces each text drawn through DrawText into the
# program's log, cut after some 290 characters of its escaped form.
read_painted_texts() { export WINEDEBUG=-all,err+seh,trace+text; }

# Whether the program has painted a text holding every piece given; a text
# is in the log once painted, so this needs no wait.
painted_text_holds() { # piece...
  "$python" - "$work/wine.log" "$@" <<'PY'
import re
import sys

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def decode(text):
    # Wine writes a character beyond ASCII as a backslash and four hex digits.
    out, i = [], 0
    while i < len(text):
        if text[i] != "\\":
            out.append(text[i])
            i += 1
        elif text[i + 1] in ESCAPES:
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(chr(int(text[i + 1:i + 5], 16)))
            i += 5
    return "".join(out)


log = open(sys.argv[1], encoding="ascii", errors="replace").read()
texts = [decode(m.group(1)) for m in re.finditer(r'trace:text:DrawText\w*W L"((?:[^"\\]|\\.)*)"', log)]
if any(all(piece in text for piece in sys.argv[2:]) for text in texts):
    sys.exit(0)
# For whoever reads the failure: what was painted that holds the first piece.
for text in list(dict.fromkeys(text for text in texts if sys.argv[2] in text))[-2:]:
    print("painted: " + " ".join(text.split()), file=sys.stderr)
sys.exit(1)
PY
}

# Shows the frequencies of the focused variable (Space) and waits until the
# chart shows a bar for each count given, each as long as its count within a
# few pixels; the bars' order is the table's collation, so they are compared
# longest to shortest. Needs the window's corner (window_origin).
bars_are_counts() { # count...
  local want=$#
  bars=
  xdotool key space
  shows_bars() {
    bars=$("$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300) &&
      [ "$(echo "$bars" | wc -w)" = "$want" ]
  }
  await_true 10 'echo "the chart does not show $want bars: $bars"' shows_bars
  await_still "$window"
  "$python" - "$bars" "$@" <<'PY' || fail "the bars are not as long as their counts"
import sys
widths = sorted((int(w) for w in sys.argv[1].split()), reverse=True)
counts = sorted((int(c) for c in sys.argv[2:]), reverse=True)
for width, count in zip(widths, counts):
    if abs(width - widths[0] * count / counts[0]) > 3:
        sys.exit(f"bars {widths} for counts {counts}")
PY
}

# Waits until the program has ended: the system tells of its end.
await_exit() {
  "$python" "$smoke_dir/changes.py" ended "$pid" 30 || fail "the program did not end"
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

# shellcheck disable=SC2119 # the work folder alone
watch_folders
