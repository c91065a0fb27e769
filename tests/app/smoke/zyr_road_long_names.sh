#!/usr/bin/env bash
# Long variable names that share their first twelve characters by real input
# against the real program: long_names.sav opens; the three
# SATISFACTION_WITH_… items become one scale and the three BOUGHT_IN_THE_…
# items one multi-coded question; three more SATISFACTION_WITH_… items become
# single-choice questions at once, whose IDs, proposed from the same twelve
# characters as the scale's, take numbered tails and repeat none; the scale's
# proposed ID SATISFACTION is renamed SATISF; the VAR and JOB texts copied
# define every name once, every question ID among them, under the variables'
# own names, and the job calls the names the VAR text defines.
# Pictures of the tree and the status in both languages.
# Usage: zyr_road_long_names.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/long_names.sav" "$work/long_names.sav"
start_program
open_data_file long_names.sav

# Rows: 1 RESPONDENT_ID, 2-4 SATISFACTION_WITH_…, 5-7 BOUGHT_IN_THE_…,
# 8-10 the other SATISFACTION_WITH_… items.
group_scale 2 4 3 long_scale_dialog
# Rows now: 1, 2 the scale, 3-5 its items, 6-8 the BOUGHT_… items, 9-11.
group_multi_coded 6 8 long_multi_dialog
# Rows now: 6 the multi-coded question, 7-9 its items, 10-12.
select_rows 10 12
click 20 163 # single choice: a question row above each variable's
# Rows now: 10, 12 and 14 the single-choice questions, each above its item.
[ "$(question_id 2)" = SATISFACTION ] || fail "the scale's ID is \"$(question_id 2)\""
[ "$(question_id 6)" = BOUGHT_IN_TH ] || fail "the multi-coded question's ID is \"$(question_id 6)\""
row=10
for expected in SATISFACTI_Q SATISFACT_Q2 SATISFACT_Q3; do
  [ "$(question_id $row)" = $expected ] || fail "the question on row $row has the ID \"$(question_id $row)\", not $expected"
  row=$((row + 2))
done
rename_question 2 SATISF
[ "$(question_id 2)" = SATISF ] || fail "the rename to SATISF was not taken"
echo "the proposed IDs are SATISFACTION, BOUGHT_IN_TH, SATISFACTI_Q, SATISFACT_Q2 and SATISFACT_Q3; SATISF is taken"
window_origin
picture long_names_tree_en

copied_texts_are road_long_names
# Each definition once; each name the job calls defined.
defined=$(echo "$var" | sed -n 's/^\*\([^ *][^ ]*\).*/\1/p' | sort)
[ -z "$(echo "$defined" | uniq -d)" ] || fail "names defined twice: $(echo "$defined" | uniq -d)"
for called in $(echo "$job" | sed -n 's/^!CRO[NF]* //p'); do
  grep -qx "$called" <<<"$defined" || fail "the job calls $called, which the VAR text does not define"
done
for id in SATISF BOUGHT_IN_TH SATISFACTI_Q SATISFACT_Q2 SATISFACT_Q3; do
  [ "$(echo "$defined" | grep -cx "$id")" = 1 ] || fail "the question ID $id is not defined once in the VAR text"
done
echo "the VAR text defines each name once, each question ID among them, and the job calls what it defines"

switch_to_polish
picture long_names_tree_pl
