#!/usr/bin/env bash
# Polish variable names of a UTF-8 data file under a Polish system (code page
# 1250) by real input against the real program: polish.sav opens with its
# names read as the file declares them; PŁEĆ becomes a single-choice
# question, the three OCENA_… items one scale, the three KUPIŁ_… items one
# multi-coded question, whose proposed IDs read back from the tree's editor;
# a rename to "ZAD OGOLNE" is refused with the reason, one to "ZAKUPY" taken;
# the VAR text saved in the code page and the VAR and JOB texts copied are
# those expected, the names whole. Pictures of the tree and the status in
# both languages. Typed IDs are ASCII (xdotool drops letters beyond the
# keyboard's as Wine reads them).
# Usage: zyr_road_polish_names.sh ZYR_EXE SOURCE_DIR
set -euo pipefail


# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"
on_polish_system

cp "$source_dir/tests/app/fixtures/polish.sav" "$work/polish.sav"
start_program
open_data_file polish.sav

# Rows: 1 PŁEĆ, 2 DOCHÓD, 3 WOJEWÓDZTWO, 4-6 OCENA_…, 7-9 KUPIŁ_…, 10 WIEK.
select_rows 1 1
click 20 163 # PŁEĆ single choice: its question row comes above it
group_scale 5 7 3 polish_scale_dialog
group_multi_coded 9 11 polish_multi_dialog
# Rows now: 1 PŁEĆ's question, 2 PŁEĆ, 3, 4, 5 the scale, 6-8 its items,
# 9 the multi-coded question, 10-12 its items, 13 WIEK.
for expected in "1 PŁEĆ" "5 OCENA" "9 KUPIŁ"; do
  read -r at id <<<"$expected"
  [ "$(question_id "$at")" = "$id" ] || fail "the question on row $at is \"$(question_id "$at")\", not \"$id\""
done
echo "the proposed IDs are PŁEĆ, OCENA and KUPIŁ"

# A blank would cut the ID in the variables text: refused, with the reason.
rename_question 9 "ZAD OGOLNE"
box=$(await_window '^Error$')
await_still "$box"
picture polish_rename_refused_en "$box"
xdotool key Return
await_gone '^Error$'
[ "$(question_id 9)" = KUPIŁ ] || fail "the refused rename changed the ID"
rename_question 9 ZAKUPY
[ "$(question_id 9)" = ZAKUPY ] || fail "the rename to ZAKUPY was not taken"
echo "a rename with a blank is refused, ZAKUPY is taken"

# PŁEĆ's frequencies: the caption names it.
click 200 "$(row 2)"
xdotool key space
window_origin
picture polish_names_tree_en

copied_texts_are road_polish_names
echo "the VAR and JOB texts name the variables whole"

click 20 605 # the VAR text saved: in the code page, 1250 here
answer_file_dialog '^Save NIPO DIANA variables file$' polish.var
await_file polish.var
[ "$(iconv -f CP1250 -t UTF-8 "$work/polish.var" | tr -d '\r')" = "$(tr -d '\r' <"$smoke_dir/road_polish_names.var")" ] ||
  fail "polish.var is not the VAR text in code page 1250"
echo "polish.var holds the names in code page 1250"

switch_to_polish
picture polish_names_tree_pl
