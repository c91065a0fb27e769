#!/usr/bin/env bash
# The conditions and reasons await_true evaluates name the variables set here.
# shellcheck disable=SC2016,SC2034
# The skinned file dialogs' look-in box by real input against the real
# program: in the project's save dialog, a folder picked by the keys in the
# look-in box's open list takes the saved project; in the variable list's save
# dialog the desktop picked by a click takes a typed name as a file of the
# desktop's folder, never a name relative to the program's folder; in the
# open dialog a data file renamed in place and picked from the shell's
# context menu is the one the program reads; a folder's path or a file's full
# name typed over a file picked in the open dialog's list goes where it says,
# in both languages.
# Usage: zyr_road_filedialog.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
mkdir -p "$work/picked/inner"
start_program
open_data_file survey.sav

# The look-in box stands in the dialog's tool bar, right of its label.
lookin_x=200
lookin_y=38

# The open list of the look-in box: the one untitled window beside the
# screen's, as a menu; prints its id.
await_lookin_list() { await_menu "the look-in box's list did not open"; }

# Clicks a save button (x y) and waits for its dialog (title), then shows a
# folder in the dialog's list by typing the folder's path (Enter on a typed
# folder enters it).
save_dialog_in() {
  local dialog
  click "$1" "$2"
  dialog=$(await_window "$3")
  await_still "$dialog"
  xdotool type --delay 20 "$(windows_path "$4")"
  xdotool key Return
  await_still "$dialog"
  echo "$dialog"
}

# The screen point (x y) of the open list's selected row: the band whose
# colour, right of the texts and left of the scroll bar, differs from the
# colour most rows have.
selected_row() {
  "$python" -B - "$smoke_dir" "$@" <<'PY'
import collections, sys
sys.path.insert(0, sys.argv[1])
import screen_probe
x, y, w, h = map(int, sys.argv[2:6])
rows = screen_probe.grab(x, y, w, h)
probe = (w - 30) * 4
colours = [bytes(row[probe:probe + 3]) for row in rows]
usual = collections.Counter(colours[2:-2]).most_common(1)[0][0]
band = [i for i in range(2, h - 2) if colours[i] != usual]
if not band:
    sys.exit("no selected row in the list")
print(x + w // 2, y + (band[0] + band[-1]) // 2)
PY
}

# Waits until the list or menu open in a dialog has closed and the dialog is
# still: await_closed DIALOG WHAT, WHAT naming it in the failure.
await_closed() {
  local what=$2
  menu_closed() { ! menu_shows; }
  await_true 10 'echo "$what stayed open"' menu_closed
  await_still "$1"
}
await_lookin_closed() { await_closed "$1" "the look-in box's list"; }

# Types a name into the dialog's file-name box and saves.
save_as() {
  click_in "$1" 220 258 # the file-name box
  xdotool type --delay 20 "$2"
  xdotool key Return
  await_gone "$3"
}

project_title='^Save Z-Y-R project file$'
list_title='^Save variables list in text file$'

# 1. A folder picked by the keys in the look-in box's open list: the list
# shows picked\inner, selected there; Up and Enter pick picked above it.
dialog=$(save_dialog_in 99 70 "$project_title" picked/inner) # save the project
click_in "$dialog" $lookin_x $lookin_y
await_lookin_list >/dev/null
xdotool key Up Return
await_lookin_closed "$dialog"
save_as "$dialog" survey "$project_title"
await_file picked/survey.zyr
[ ! -e "$work/picked/inner/survey.zyr" ] || fail "the project went into the folder shown before the pick"
echo "the project went into the folder picked in the look-in box"

# 2. The desktop picked by a click: Page Up to the open list's top selects
# the desktop, and a click on it takes it; a typed name is then a file in the
# desktop's folder.
name="zyr desktop $$"
# The prefix of this lane and language, where the program runs.
prefix=$("$source_dir/scripts/wine-run" --prefix "$exe")
watch_folders "$prefix"/drive_c/users/*/Desktop
dialog=$(save_dialog_in 521 70 "$list_title" picked) # the variable list as text
click_in "$dialog" $lookin_x $lookin_y
list=$(await_lookin_list)
xdotool key Prior Prior Prior Prior
await_still "$list"
eval "$(xdotool getwindowgeometry --shell "$list")"
# shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT come from xdotool
read -r px py < <(selected_row "$X" "$Y" "$WIDTH" "$HEIGHT")
xdotool mousemove --sync "$px" "$py"
xdotool click 1
await_lookin_closed "$dialog"
save_as "$dialog" "$name" "$list_title"
# The desktop's folder of the program's Wine prefix (Wine links it where the
# user's desktop is), watched from before the save.
saved_on_desktop() {
  local candidate
  for candidate in "$prefix"/drive_c/users/*/Desktop/"$name.txt"; do
    [ -e "$candidate" ] && saved=$candidate
  done
  [ -n "$saved" ]
}
saved=
await_true 20 'echo "no variable list was saved on the desktop"' saved_on_desktop
rm -f "$saved"
[ -z "$(find "$work" -name "$name.txt")" ] || fail "the name typed on the desktop was taken relative"
echo "a name typed on the desktop is a file of the desktop's folder"

# 3. In the open dialog, a data file renamed in place (a click, F2, a new
# name, Enter) and then picked from the shell's context menu (a right click,
# Open) and Enter: the program reads the renamed file, whose variable list
# is survey.sav's, byte for byte.
mkdir "$work/renaming"
cp "$work/survey.sav" "$work/renaming/old.sav"
open_title='^Open SPSS data file$'
dialog=$(save_dialog_in 413 70 "$open_title" renaming) # open a data file
click_in "$dialog" 60 64 # the folder's one row
# The name box F2 opens takes the keys after it, in their order.
xdotool key F2
xdotool key ctrl+a
xdotool type --delay 20 renamed.sav
xdotool key Return
renamed() { [ -f "$work/renaming/renamed.sav" ] && [ ! -e "$work/renaming/old.sav" ]; }
await_true 20 'echo "F2 in the open dialog did not rename old.sav"' renamed
await_still "$dialog"
picture dialog_renamed_en "$dialog"
xdotool mousemove --sync --window "$dialog" 60 64
xdotool click 3
await_menu "no context menu showed" >/dev/null
picture_screen dialog_context_menu_en
xdotool key o # Open
await_closed "$dialog" "the context menu"
xdotool key Return
await_gone "$open_title"
await_progress
click 521 70 # the variable list as text
answer_file_dialog '^Save variables list in text file$' renamed_vars.txt
await_progress
cmp "$work/renamed_vars.txt" "$source_dir/tests/app/fixtures/survey_vars.txt" ||
  fail "the file renamed and picked in the open dialog is not the one read"
echo "a file renamed and picked from the context menu in the open dialog is the one read"

# 4. A file picked in the open dialog's list, then a path typed over its name
# in the file-name box and Enter: the typed path wins, in English and in
# Polish. Another folder's path enters that folder; another file's full name
# opens that file. The picked files are cut short, so that reading one shows
# an error box and the road stops there.
mkdir -p "$work/typing/list" "$work/typing/elsewhere" "$work/typing/final"
head -c 600 "$work/survey.sav" >"$work/typing/list/a_picked.sav"
head -c 600 "$work/survey.sav" >"$work/typing/elsewhere/a_picked_there.sav"
cp "$work/survey.sav" "$work/typing/final/typed.sav"
type_over_the_pick() { # dialog path
  click_in "$1" 60 64 # the folder's first row
  await_still "$1"
  click_in "$1" 220 258 # the file-name box, holding the picked name
  xdotool key End shift+Home
  xdotool type --delay 20 "$(windows_path "$2")"
  xdotool key Return
}
for lang in en pl; do
  if [ "$lang" = pl ]; then
    click 979 72 # the Polish flag
    open_title='^Otwórz plik danych SPSS$'
  else
    open_title='^Open SPSS data file$'
  fi
  dialog=$(save_dialog_in 413 70 "$open_title" typing/list) # open a data file
  type_over_the_pick "$dialog" typing/elsewhere
  await_still "$dialog"
  window_shows "$open_title" || fail "a folder's path typed over a picked file closed the open dialog ($lang)"
  picture "dialog_typed_folder_$lang" "$dialog"
  type_over_the_pick "$dialog" typing/final/typed.sav
  await_gone "$open_title"
  await_progress
  click 979 47 # the English flag
  rm -f "$work/typed_vars.txt"
  click 521 70 # the variable list as text
  answer_file_dialog '^Save variables list in text file$' typed_vars.txt
  await_progress
  cmp "$work/typed_vars.txt" "$source_dir/tests/app/fixtures/survey_vars.txt" ||
    fail "the file typed over a picked one is not the one read ($lang)"
done
echo "a folder or a file typed over a picked file in the open dialog is where it goes, in both languages"
