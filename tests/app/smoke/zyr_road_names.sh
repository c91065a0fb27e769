#!/usr/bin/env bash
# Names outside the system's code page (1252 here: it lacks most Polish
# letters, Greek and Japanese) by real input against the real program: in a
# folder "Kraków 2026" the open dialog lists "żółć.sav", "Αθήνα.sav" and
# "東京.sav" whole (each row's name read back from the file-name box) and
# opens "żółć.sav", whose temporary copy goes beside it; the project is saved
# over an older "Łódź – ankieta.zyr" picked in the save dialog, and over
# itself by Save as, each after the overwrite question (typed names are ASCII:
# xdotool drops letters beyond the keyboard's as Wine reads them); the
# fixed-ASCII export goes into the folder; and after the folder
# is moved the project reopens from its new place with its data file beside
# it and the same questions.
# Usage: zyr_road_names.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

# Wine spells the names on the disk in the Unix locale's character set: in a
# locale that is not UTF-8 it spells ASCII alone. A machine started without
# one (a bare CI shell) still has the C library's own UTF-8 locale.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
  echo "skipped: the locale's character set ($(locale charmap 2>/dev/null)) spells no names beyond ASCII"
  exit 77
fi

folder="Kraków 2026"
data=żółć.sav
project="Łódź – ankieta.zyr"
names=(Αθήνα.sav "$data" 東京.sav)
mkdir "$work/$folder"
for name in "${names[@]}"; do cp "$source_dir/tests/app/fixtures/survey.sav" "$work/$folder/$name"; done
start_program

# Shows a folder in a file dialog's list: the parent's path typed (Enter on
# a typed folder enters it), then its one folder row and Enter.
show_folder_in() {
  local dialog=$1 parent=$2
  xdotool type --delay 20 "$(windows_path "$parent")"
  xdotool key Return
  await_still "$dialog"
  click_in "$dialog" 60 64 # the folder's row, the first
  xdotool key Return
  await_still "$dialog"
}

# The text of a dialog's file-name box, through the clipboard; the box keeps
# the focus, so Enter then confirms the name.
name_box_text() { clipboard_after copy_name_box "$1"; }
copy_name_box() {
  click_in "$1" 220 258
  xdotool key End shift+Home ctrl+c
}

# Selects the dialog's row N (from 0) by a click: the list's rows stand 17
# pixels apart from the first.
select_row() {
  click_in "$1" 60 $((64 + 17 * $2))
}

# 1. The open dialog in the folder: each row, selected, puts its whole name
# into the file-name box; Enter on "żółć.sav" opens it.
open_title='^Open SPSS data file$'
click 413 70
dialog=$(await_window "$open_title")
await_still "$dialog"
show_folder_in "$dialog" .
picture open_dialog_names_en "$dialog"
listed=()
data_row=
for i in 0 1 2; do
  select_row "$dialog" "$i"
  listed+=("$(name_box_text "$dialog")")
  [ "${listed[$i]}" != "$data" ] || data_row=$i
done
[ "$(printf '%s\n' "${listed[@]}" | sort)" = "$(printf '%s\n' "${names[@]}" | sort)" ] ||
  fail "the open dialog lists $(printf '"%s" ' "${listed[@]}")"
echo "the open dialog lists each name whole"
# A second click on the selected row would rename it.
[ "$data_row" = 2 ] || select_row "$dialog" "$data_row"
[ "$(name_box_text "$dialog")" = "$data" ] || fail "the open dialog's row does not give \"$data\""
xdotool key Return
await_gone "$open_title"
await_progress
[ -f "$work/$folder/${data%.sav}.###" ] || fail "no temporary copy beside $data"
echo "$data opens, with its temporary copy beside it"

# Q1 a single-choice question: its VAR text is what the project must keep.
click 200 "$(row 1)"
click 20 163
expected=$(copied_by_click 20 629)
[ -n "$expected" ] || fail "no question to keep"

# 2. The project saved over an older file "Łódź – ankieta.zyr" picked in the
# save dialog's list, then over itself by Save as: the row picked puts the
# whole name into the file-name box, and Save asks first each time.
save_title='^Save Z-Y-R project file$'
echo "an older project" >"$work/$folder/$project"
# What tells one write of the project from the next: the safe writer puts a
# new file in place each time, so its inode changes, whatever the clock.
project_stamp() { stat -c %i.%.9Y.%s "$work/$folder/$project"; }
save_over_project() {
  local dialog before
  before=$(project_stamp)
  dialog=$(await_window "$save_title")
  await_still "$dialog"
  select_row "$dialog" 0
  [ "$(name_box_text "$dialog")" = "$project" ] || fail "the save dialog's row does not give \"$project\""
  picture "${1}_dialog_en" "$dialog"
  xdotool key Return
  question=$(await_window '^Warning$')
  await_still "$question"
  picture "${1}_question_en" "$question"
  xdotool key Return
  await_gone "$save_title"
  project_stamp_not() { [ "$(project_stamp)" != "$1" ]; }
  await_true 20 'echo "the project was not saved over \"$project\""' project_stamp_not "$before"
  [ "$(find "$work/$folder" -name '*.zyr' | wc -l)" = 1 ] || fail "a second project file was written"
}
click 99 70
save_over_project save_over_picked
open_menu 113 70 # the Save button's drop part: Save as
xdotool key Down Return
save_over_project save_as_over_itself
echo "the project is saved over the file picked, and over itself, after the question"

# 3. The fixed-ASCII export: a bare name typed in the save dialog, which
# starts in the data file's folder, goes there.
click 449 70
dialog=$(await_window '^Save ASCII data file$')
await_still "$dialog"
xdotool type --delay 20 survey.dat
xdotool key Return
await_gone '^Save ASCII data file$'
await_progress
cmp "$work/$folder/survey.dat" "$source_dir/tests/app/fixtures/survey.dat" || fail "the export is not survey.dat"
echo "the export goes into the folder"

# 4. A new project; the folder moved elsewhere; the project reopened from
# there finds its data file beside it and holds the same question.
click 31 70
confirm_default
mkdir "$work/moved"
mv "$work/$folder" "$work/moved/"
click 67 70
dialog=$(await_window '^Open Z-Y-R project file$')
await_still "$dialog"
show_folder_in "$dialog" moved
picture open_project_names_en "$dialog"
select_row "$dialog" 0
[ "$(name_box_text "$dialog")" = "$project" ] || fail "the open dialog's row does not give \"$project\""
xdotool key Return
await_gone '^Open Z-Y-R project file$'
await_progress
[ "$(copied_by_click 20 629)" = "$expected" ] || fail "the project reopened from the moved folder lost its question"
echo "the project reopens from the moved folder with its data file and question"
