#!/usr/bin/env bash
# A string variable coded as a single-choice question by real input against
# the real program: string_coded.sav opens; SEX (text values F and M
# labelled Female and Male) and REGION (eight wide, north and south) each
# become a single-choice question; the VAR text copied codes them with the
# text values the data holds, each beside its label, and no line holds a
# number made of the text's bytes or a bare "0:"; saved as a VAR file it
# holds the same. A picture of the tree and the text in the output viewer.
# Usage: zyr_road_string_codes.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/string_coded.sav" "$work/string_coded.sav"
start_program
open_data_file string_coded.sav

# Rows: 1 ID, 2 SEX, 3 REGION; both strings single choice at once.
select_rows 2 3
click 20 163
var=$(copied_by_click 20 629)
for line in "F: Female" "M: Male" "north: North" "south: South"; do
  grep -qxF "$line" <<<"$var" || fail "the VAR text has no line \"$line\": $var"
done
if grep -qE '^[-0-9.,]+E[-+]?[0-9]+:|^0:' <<<"$var"; then
  fail "the VAR text codes a string with a number: $var"
fi
echo "the string variables are coded with their text values"

click 20 605 # the VAR text saved
answer_file_dialog '^Save NIPO DIANA variables file$' strings.var
await_file strings.var
[ "$(tr -d '\r' <"$work/strings.var" | grep -cxE 'F: Female|M: Male|north: North|south: South')" = 4 ] ||
  fail "strings.var does not code the strings with their text values: $(cat "$work/strings.var")"
echo "strings.var holds the same codes"

await_still "$window"
picture string_codes_tree_en
click_and_await_change 20 559 "the output viewer" 45 96 190 14
picture string_codes_viewer_en
