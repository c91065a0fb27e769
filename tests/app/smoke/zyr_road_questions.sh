#!/usr/bin/env bash
# The reason await_true evaluates names a variable set here.
# shellcheck disable=SC2016
# The main road of a data file by real input against the real program: opens
# survey.sav through the skinned open dialog, shows a variable's frequencies
# by Space, groups a single-choice question by the tool column, a
# multiple-choice, a scale and a mean question through their dialogs, saves
# the VAR and JOB texts, the fixed-ASCII export and the variable list through
# the skinned save dialog, and checks the files left behind.
# Usage: zyr_road_questions.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
start_program

open_data_file survey.sav

# Q1 (two cases Male, one Female): Space on its row shows the frequencies,
# the chart a bar for each value, the first twice as long as the second.
click 200 "$(row 1)"
xdotool key space
window_origin
# Whether the chart shows two bars; their widths go into $bars.
two_bars() {
  bars=$("$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300) &&
    [ "$(echo "$bars" | wc -w)" = 2 ]
}
bars=
await_true 10 'echo "the chart does not show two bars: $bars"' two_bars
male=$(echo "$bars" | sed -n 1p)
female=$(echo "$bars" | sed -n 2p)
[ $((male - 2 * female)) -ge -3 ] && [ $((male - 2 * female)) -le 3 ] ||
  fail "the bars of 2 and 1 cases are $male and $female pixels long"
echo "the chart shows Q1's two values, $male and $female pixels long"

click 20 163 # single choice over Q1; the tree shows the question above Q1

# D1-D3 through the multiple-choice dialog: dichotomous, by variable labels.
click 200 "$(row 4)"
shift_click 200 "$(row 6)"
click 20 187
dialog=$(await_window 'Definition\.\.\.$')
await_still "$dialog"
click_in "$dialog" 28 87 # dichotomous
click_in "$dialog" 217 87 # variable labels
click_in "$dialog" 76 196 # Accept
await_gone 'Definition\.\.\.$'

# Q2 as a scale from 2 down to 1, through the drop menu of the single-choice
# button.
click 200 "$(row 3)"
open_menu 40 163
click 100 217 # Range + average
dialog=$(await_window 'Definition\.\.\.$')
await_still "$dialog"
retype_in "$dialog" 62 87 2 # the top point
click_in "$dialog" 76 198 # Accept
await_gone 'Definition\.\.\.$'

# AGE as a mean between 18 and 99; Q2's question row came above it.
click 200 "$(row 9)"
open_menu 40 163
click 100 240 # Average
dialog=$(await_window 'Definition\.\.\.$')
await_still "$dialog"
retype_in "$dialog" 62 87 18 # the lower bound
retype_in "$dialog" 62 115 99 # the upper bound
await_still "$dialog"
picture mean_dialog_en "$dialog"
click_in "$dialog" 76 150 # Accept
await_gone 'Definition\.\.\.$'

picture questions_en
click 20 605 # save the VAR text of all questions
answer_file_dialog '^Save NIPO DIANA variables file$' all.var
await_file_text all.var "$smoke_dir/road_questions.var"
echo "all.var holds the four questions"

click 20 671 # save the JOB text of all questions
answer_file_dialog '^Save DIANA job file$' all.job
await_file_text all.job "$smoke_dir/road_questions.job"
echo "all.job holds their tables"

click 449 70 # the fixed-ASCII export
answer_file_dialog '^Save ASCII data file$' survey.dat
await_progress
cmp "$work/survey.dat" "$source_dir/tests/app/fixtures/survey.dat" || fail "survey.dat differs from the export's golden"
echo "survey.dat holds the three cases"

click 521 70 # the variable list as text
answer_file_dialog '^Save variables list in text file$' survey_vars.txt
await_progress
cmp "$work/survey_vars.txt" "$source_dir/tests/app/fixtures/survey_vars.txt" ||
  fail "survey_vars.txt differs from the export's golden"
echo "survey_vars.txt lists the seven variables"
