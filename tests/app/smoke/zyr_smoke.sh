#!/usr/bin/env bash
# Drives the real program by real input: opens a data file through the open
# dialog, groups the first variable into a single-choice question with the
# tool column's button, copies the VAR text, and compares the clipboard with
# the expected text. Usage: zyr_smoke.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/fixtures/sav/sample.sav" "$work/sample.sav"
start_program

open_data_file sample.sav

click 254 121 # the first row, in the ID column
click 20 163 # the single-choice button
actual=$(copied_by_click 20 629) # copy the VAR text of all questions
expected=$(tr -d '\r' <"$smoke_dir/sample_single.var")
if [ "$actual" != "$expected" ]; then
  echo "the clipboard holds:" >&2
  echo "$actual" >&2
  exit 1
fi
echo "the clipboard holds the VAR text of the new question"
