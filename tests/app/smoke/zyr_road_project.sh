#!/usr/bin/env bash
# The project's road by real input against the real program: groups the
# questions of survey.sav, keeps the data file when its name is typed into
# the project's save dialog, saves the project through the skinned save dialog,
# starts a new one, reopens the saved one through the open dialog and finds
# the same questions (their VAR text copied to the clipboard); opens a
# broken data file and an empty one mid-session and still has the data file
# and the questions; turns down another data file that lacks the questions'
# variables and still has both; exports the data file after it was replaced
# on disk by one with a longer dictionary; opens the project handed on to another folder with its
# data file beside it; then closes with unsaved changes, keeps the window on
# Escape and leaves on No, the saved project untouched.
# Usage: zyr_road_project.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
start_program

open_data_file survey.sav

# Q1 and Q2 single choice; D1-D3 dichotomous by variable labels from the drop
# menu; T1 text. Each question's row comes above its variables.
click 200 "$(row 1)"
shift_click 200 "$(row 2)"
click 20 163
click 200 "$(row 5)"
shift_click 200 "$(row 7)"
open_menu 40 187
click 140 242 # ...dichotomic (use variables labels)
click 200 "$(row 10)"
click 28 212
expected=$source_dir/tests/app/fixtures/survey_var.txt
[ "$(copied_by_click 20 629)" = "$(tr -d '\r' <"$expected")" ] || fail "the grouped questions are not survey_var.txt"

# The open data file's name typed into the project's save dialog: Enter in
# the overwrite question keeps the data file (No is the default for a file
# of another kind) and the dialog stays for another name.
cp "$work/survey.sav" "$work/survey_before.sav"
click 99 70 # save the project
dialog=$(await_window '^Save Z-Y-R project file$')
await_still "$dialog"
xdotool type --delay 20 "$(windows_path survey.sav)"
xdotool key Return
question=$(await_window '^Warning$')
await_still "$question"
picture project_over_data_question_en "$question"
xdotool key Return
await_gone '^Warning$'
window_shows '^Save Z-Y-R project file$' || fail "Enter in the question about the data file closed the save dialog"
xdotool key Escape
await_gone '^Save Z-Y-R project file$'
cmp "$work/survey.sav" "$work/survey_before.sav" || fail "the data file was written over by the project"
echo "Enter in the overwrite question keeps the data file the project's name was typed over"

click 99 70 # save the project
answer_file_dialog '^Save Z-Y-R project file$' survey.zyr
await_file survey.zyr
cp "$work/survey.zyr" "$work/saved.zyr"

click 31 70 # a new project: the question whether to close this one, Yes
confirm_default
# No questions are left to copy: the copy button does nothing. The program
# takes the clicks in their order, so once the open dialog of the click after
# it shows, the copy button's click has been taken: the clipboard is looked
# at then.
put_on_clipboard "the new project"
click 20 629
click 67 70 # open the saved project
await_window '^Open Z-Y-R project file$' >/dev/null
[ "$(xclip -selection clipboard -o)" = "the new project" ] || fail "the new project still has questions"
answer_file_dialog '^Open Z-Y-R project file$' survey.zyr
await_progress
copied=$(copied_by_click 20 629)
[ "$copied" = "$(tr -d '\r' <"$expected")" ] || {
  echo "$copied" >&2
  fail "the reopened project does not hold the saved questions (above)"
}
echo "the reopened project holds the saved questions"

# A data file cut short and an empty one, mid-session: the error box for
# each, then the same data file and the same questions.
head -c 600 "$work/survey.sav" >"$work/broken.sav"
: >"$work/empty.sav"
for broken in broken.sav empty.sav; do
  click 413 70
  answer_file_dialog '^Open SPSS data file$' "$broken"
  box=$(await_window '^Error$')
  await_still "$box"
  xdotool key Return
  await_gone '^Error$'
  copied=$(copied_by_click 20 629)
  [ "$copied" = "$(tr -d '\r' <"$expected")" ] || fail "opening $broken cost the questions"
done
echo "broken data files keep the data file and the questions"

# Another data file without the questions' variables: the box says what
# they would lose; No keeps the questions and the data file, whose
# fixed-ASCII export is still survey.sav's, byte for byte.
cp "$source_dir/tests/app/fixtures/wide.sav" "$work/wide.sav"
click 413 70
answer_file_dialog '^Open SPSS data file$' wide.sav
box=$(await_window '^Confirm$')
await_still "$box"
picture losses_question_en "$box"
xdotool key n
await_gone '^Confirm$'
copied=$(copied_by_click 20 629)
[ "$copied" = "$(tr -d '\r' <"$expected")" ] || fail "turning the other data file down cost the questions"
click 449 70 # the fixed-ASCII export
answer_file_dialog '^Save ASCII data file$' kept.dat
await_progress
cmp "$work/kept.dat" "$source_dir/tests/app/fixtures/survey.dat" || fail "turning the other data file down changed the data file"
picture other_data_turned_down_en
echo "another data file turned down changes nothing"

# The open data file replaced on disk by one whose dictionary is longer (a
# label edited moves the data on): the export reads it anew, so its records
# are still whole, and the questions stay.
grow_gender_label "$work/survey.sav"
click 449 70 # the fixed-ASCII export
answer_file_dialog '^Save ASCII data file$' replaced.dat
await_progress
cmp "$work/replaced.dat" "$source_dir/tests/app/fixtures/survey.dat" || fail "the data file replaced on disk was exported in its old layout"
copied=$(copied_by_click 20 629)
# The same questions, Q1 now with the label as edited.
[ "$copied" = "$(tr -d '\r' <"$expected" | sed 's/^\*Q1 1 : Gender$/*Q1 1 : Gender of the respondent/')" ] ||
  fail "reading the replaced data file anew cost the questions"
picture data_file_replaced_en
echo "a data file replaced on disk is read anew for its export"
cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav" # as it was, for the roads after

# The project handed on: in another folder with its data file beside it,
# where the path it stores leads nowhere.
mkdir "$work/handed"
cp "$work/survey.zyr" "$work/handed/survey.zyr"
mv "$work/survey.sav" "$work/handed/survey.sav"
click 67 70 # open a project: the question whether to close this one, Yes
confirm_default
answer_file_dialog '^Open Z-Y-R project file$' handed/survey.zyr
await_progress
copied=$(copied_by_click 20 629)
[ "$copied" = "$(tr -d '\r' <"$expected")" ] || fail "the project handed on does not open with its questions"
echo "the project handed on opens from its new folder"

# An unsaved change, then the close button: the question whether to save
# the changes; Escape keeps the window, N(o) leaves without saving (on the
# question asked when nothing changed, No would keep it).
click 200 "$(row 4)" # AGE, below the three closed questions' rows
click 20 163
click 1002 15
confirm=$(await_window '^Confirm$')
await_still "$confirm"
xdotool key Escape
await_gone '^Confirm$'
kill -0 "$pid" 2>/dev/null || fail "the program ended on Escape"
await_window '^Z-Y-R v1\.55\.0711$' 5 >/dev/null
echo "Escape on the question keeps the window"

click 1002 15
confirm=$(await_window '^Confirm$')
await_still "$confirm"
xdotool key n
await_exit
cmp "$work/survey.zyr" "$work/saved.zyr" || fail "leaving without saving changed the project file"
echo "No on the question leaves without saving"
