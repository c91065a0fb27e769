#!/usr/bin/env bash
# Long variable names that share their first twelve characters by real input
# against the real program: long_names.sav opens; the three
# SATISFACTION_WITH_… items become one scale and the three BOUGHT_IN_THE_…
# items one multi-coded question; the scale's proposed ID SATISFACTION is
# renamed SATISF; the VAR and JOB texts copied define every name once, under
# the variables' own names, and the job calls the names the VAR text defines.
# Pictures of the tree and the status in both languages.
# Usage: zyr_road_long_names.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/long_names.sav" "$work/long_names.sav"
start_program
open_data_file long_names.sav

# Rows: 1 RESPONDENT_ID, 2-4 SATISFACTION_WITH_…, 5-7 BOUGHT_IN_THE_….
group_scale 2 4 3 long_scale_dialog
# Rows now: 1, 2 the scale, 3-5 its items, 6-8 the BOUGHT_… items.
group_multi_coded 6 8 long_multi_dialog
[ "$(question_id 2)" = SATISFACTION ] || fail "the scale's ID is \"$(question_id 2)\""
[ "$(question_id 6)" = BOUGHT_IN_TH ] || fail "the multi-coded question's ID is \"$(question_id 6)\""
rename_question 2 SATISF
[ "$(question_id 2)" = SATISF ] || fail "the rename to SATISF was not taken"
echo "the proposed IDs are SATISFACTION and BOUGHT_IN_TH; SATISF is taken"
window_origin
picture long_names_tree_en

copied_texts_are road_long_names
# Each definition once; each name the job calls defined.
defined=$(echo "$var" | sed -n 's/^\*\([^ *][^ ]*\).*/\1/p' | sort)
[ -z "$(echo "$defined" | uniq -d)" ] || fail "names defined twice: $(echo "$defined" | uniq -d)"
for called in $(echo "$job" | sed -n 's/^!CRO[NF]* //p'); do
  echo "$defined" | grep -qx "$called" || fail "the job calls $called, which the VAR text does not define"
done
echo "the VAR text defines each name once and the job calls what it defines"

click 979 73 # Polish
await_still "$window"
picture long_names_tree_pl
