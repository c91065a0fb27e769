#!/usr/bin/env bash
# An English user (the program in English, an English system: code page
# 1252, which lacks the Cyrillic letters and many Polish and Czech ones) by
# real input against the real program, on europe_cyrillic.sav, a UTF-8 file
# with Polish, Czech, German and Ukrainian string values and labels: the
# frequencies of МІСТО show its four towns apart, each bar as long as its
# count, where a "?" for each letter would merge them into two, and MIASTO's
# eight towns likewise; the fixed-ASCII export keeps every letter of every
# string in UTF-8 at the columns the variable list gives, and a box says
# why in English, its text read as the program paints it; the variable list as text is UTF-8, the names and
# labels whole. Pictures of the charts and the box, and of the tree in both
# languages.
# Usage: zyr_road_english_user.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# Wine takes the system code page from the locale: the C library's UTF-8
# locale gives 1252, as an English system has.
export LC_ALL=C.UTF-8
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/europe_cyrillic.sav" "$work/"
read_painted_texts
start_program
open_data_file europe_cyrillic.sav
window_origin

# Rows: 1 ID, 2 MIASTO, 3-5 OCENA_JAKOŚCI_…, 6 МІСТО.
click 200 "$(row 6)"
bars_are_counts 21 13 17 18
picture english_user_cyrillic_towns_en
echo "МІСТО's frequencies show its four towns, each as long as its count"
click 200 "$(row 2)"
bars_are_counts 14 9 11 6 4 8 12 5
picture english_user_towns_en
echo "MIASTO's frequencies show its eight towns, each as long as its count"

export_keeping_utf8 '^Save ASCII data file$' '^Information$' europe.dat english_user_kept_utf8_en \
  "The ASCII data file:" "europe.dat" "was saved with its string values in UTF-8" "because the system code page (1252)"
click 521 70 # the variable list as text
answer_file_dialog '^Save variables list in text file$' europe_vars.txt
await_progress
await_file europe_vars.txt
await_file europe.dat

# The list in UTF-8 names the variables and their labels whole; the export
# holds every town in UTF-8 at the columns the list gives.
"$python" - "$work/europe_vars.txt" <<'PY' || fail "the variable list lost letters"
import sys
variables = sys.argv[1]
raw = open(variables, "rb").read()
if not raw.startswith(b"\xef\xbb\xbf"):
    sys.exit("the variable list is not marked as UTF-8")
listed = raw[3:].decode("utf-8").splitlines()
for name, label in (("OCENA_JAKOŚCI_OBSŁUGI", "Ocena jakości obsługi"), ("МІСТО", "Місто в Україні")):
    if not any(line.startswith(name + "\t") and label in line for line in listed):
        sys.exit(f"the variable list does not name {name} with its label: {listed[:8]}")
for label in ("Plzeňský kraj", "Łódzkie", "Столиця", "Niedersachsen", "Średnio"):
    if not any(label in line for line in listed):
        sys.exit(f"the variable list lacks the value label {label}")
columns = {}
for line in listed:
    cells = line.split("\t")
    if len(cells) > 2 and cells[0] in ("MIASTO", "МІСТО"):
        columns[cells[0]] = (int(cells[1]), int(cells[2]))
if columns != {"MIASTO": (5, 20), "МІСТО": (24, 35)}:
    sys.exit(f"the variable list places the towns at {columns}")
PY
"$python" "$smoke_dir/europe_export.py" "$work/europe.dat" || fail "the export lost letters"
echo "the export keeps every letter in UTF-8, a box says so in English, and the variable list is UTF-8"

await_still "$window"
picture english_user_tree_en
switch_to_polish
picture english_user_tree_pl
click 979 47 # English again, for the next run
