#!/usr/bin/env bash
# A Polish UTF-8 data file under an English system (code page 1252, which
# lacks most Polish letters) by real input against the real program:
# polish.sav opens with its names read as the file declares them; PŁEĆ
# becomes a single-choice question, the three OCENA_… items one scale, the
# three KUPIŁ_… items one multi-coded question; the project is saved, a new
# one started and the saved one reopened through the open dialog; it holds
# the same three questions, their IDs and the names of their variables whole
# (the VAR and JOB texts copied before and after are the same). Pictures of
# the reopened tree in both languages.
# Usage: zyr_road_polish_reopen.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

# An English system: the C library's UTF-8 locale, code page 1252 in Wine.
export LC_ALL=C.UTF-8

cp "$source_dir/tests/app/fixtures/polish.sav" "$work/polish.sav"
start_program
open_data_file polish.sav

# Rows: 1 PŁEĆ, 2 DOCHÓD, 3 WOJEWÓDZTWO, 4-6 OCENA_…, 7-9 KUPIŁ_…, 10 WIEK.
select_rows 1 1
click 20 163 # PŁEĆ single choice: its question row comes above it
group_scale 5 7 3 polish_reopen_scale_dialog
group_multi_coded 9 11 polish_reopen_multi_dialog
# Rows now: 1 PŁEĆ's question, 2 PŁEĆ, 3, 4, 5 the scale, 6-8 its items,
# 9 the multi-coded question, 10-12 its items, 13 WIEK.
ids_are() { # when, then "ROW ID" for each question
  local when=$1 expected at id
  shift
  for expected in "$@"; do
    read -r at id <<<"$expected"
    [ "$(question_id "$at")" = "$id" ] || fail "$when: the question on row $at is \"$(question_id "$at")\", not \"$id\""
  done
}
ids_are "grouped" "1 PŁEĆ" "5 OCENA" "9 KUPIŁ"
var_before=$(copied_by_click 20 629)
job_before=$(copied_by_click 20 695)
for name in "*PŁEĆ " "OCENA_JAKOŚĆ" "KUPIŁ_MASŁO"; do
  [[ $var_before == *"$name"* ]] || fail "the VAR text does not name $name whole"
done
echo "the questions PŁEĆ, OCENA and KUPIŁ are grouped, their names whole"

click 99 70 # save the project
answer_file_dialog '^Save Z-Y-R project file$' polish.zyr
await_file polish.zyr
click 31 70 # a new project: the question whether to close this one, Yes
confirm_default
click 67 70 # open the saved project
answer_file_dialog '^Open Z-Y-R project file$' polish.zyr
await_progress
# Nothing was left out on the way: no box names a question the project
# could not bind.
window_shows '^(Warning|Error|Information)$' && fail "the reopened project told of a loss"
# Reopened, the questions' rows are closed: 1 PŁEĆ's question, 2 DOCHÓD,
# 3 WOJEWÓDZTWO, 4 the scale, 5 the multi-coded question, 6 WIEK.
ids_are "reopened" "1 PŁEĆ" "4 OCENA" "5 KUPIŁ"
var_after=$(copied_by_click 20 629)
[ "$var_after" = "$var_before" ] || fail "the reopened VAR text differs: $(diff <(echo "$var_before") <(echo "$var_after"))"
job_after=$(copied_by_click 20 695)
[ "$job_after" = "$job_before" ] || fail "the reopened JOB text differs: $(diff <(echo "$job_before") <(echo "$job_after"))"
echo "the project reopens under an English system with its questions and Polish names whole"

click 200 "$(row 2)"
xdotool key space # DOCHÓD's frequencies: the caption names it
await_still "$window"
picture polish_reopened_en
switch_to_polish
picture polish_reopened_pl
click 979 47 # English again, for the next run
