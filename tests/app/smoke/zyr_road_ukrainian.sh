#!/usr/bin/env bash
# The reason await_true evaluates names a variable set here.
# shellcheck disable=SC2016
# String values beyond the system's code page by real input against the real
# program, on an English system (code page 1252, which lacks every Cyrillic
# letter): ukrainian.sav, a UTF-8 file, opens; Space on МІСТО shows its
# frequencies, a bar for each of the six towns, each as long as its count
# (Київ 432, Львів 196, Одеса 320, Суми 144, Харків 220, Херсон 188, the
# statistics package's counts), where a "?" for each letter would merge them
# into three; the fixed-ASCII export keeps every letter, МІСТО's bytes at
# the columns the variable list gives it, and its towns count alike there;
# a box after it says that it kept UTF-8, and why. Pictures of the chart and
# table, and of the box.
# Usage: zyr_road_ukrainian.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# Wine takes the system code page from the locale: the C library's UTF-8
# locale gives 1252, as an English system has.
export LC_ALL=C.UTF-8
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/ukrainian.sav" "$work/ukrainian.sav"
start_program
open_data_file ukrainian.sav
window_origin

# The towns in the table's order with their counts.
towns=(Київ Львів Одеса Суми Харків Херсон)
counts=(432 196 320 144 220 188)

# Rows: 1 ID, 2 МІСТО.
click 200 "$(row 2)"
xdotool key space
bars=
six_bars() {
  bars=$("$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300) &&
    [ "$(echo "$bars" | wc -w)" = 6 ]
}
await_true 10 'echo "the chart does not show six towns: $bars"' six_bars
await_still "$window"
# Each bar as long as its count, the longest Київ's: within a few pixels.
read -r -a widths <<<"$(echo "$bars" | tr '\n' ' ')"
for i in "${!counts[@]}"; do
  expected=$((widths[0] * counts[i] / counts[0]))
  [ $((widths[i] - expected)) -ge -3 ] && [ $((widths[i] - expected)) -le 3 ] ||
    fail "the bar of ${towns[i]} (${counts[i]} cases) is ${widths[i]} pixels long, not $expected: ${widths[*]}"
done
picture ukrainian_towns_en
echo "the frequencies show the six towns, each as long as its count: ${widths[*]}"

# Code page 1252 lacks the towns' letters: the export keeps the file's UTF-8
# and a box says so, closed by Return.
export_keeping_utf8 '^Save ASCII data file$' '^Information$' towns.dat ukrainian_dat_kept_utf8_en
click 521 70 # the variable list as text
answer_file_dialog '^Save variables list in text file$' towns_vars.txt
await_progress
await_file towns_vars.txt

# The list names МІСТО with its columns; the export holds the towns there in
# the file's own UTF-8, each as often as the frequencies counted it.
"$python" - "$work/towns.dat" "$work/towns_vars.txt" "${towns[@]}" "${counts[@]}" <<'PY' || fail "the export does not keep the towns"
import collections
import sys
data, variables = sys.argv[1], sys.argv[2]
names = sys.argv[3:9]
counts = [int(count) for count in sys.argv[9:15]]
listed = open(variables, encoding="utf-8-sig").read().splitlines()
row = next((line.split("\t") for line in listed if line.startswith("МІСТО\t")), None)
if row is None:
    sys.exit(f"the variable list does not name МІСТО: {listed[:3]}")
begin, end = int(row[1]), int(row[2])
if (begin, end) != (5, 16):
    sys.exit(f"the variable list places МІСТО at {begin}-{end}")
lines = open(data, "rb").read().split(b"\r\n")[:-1]
if any(len(line) != 16 for line in lines):
    sys.exit("a record of the export is not 16 bytes long")
found = collections.Counter(line[begin - 1:end].decode("utf-8").rstrip() for line in lines)
if found != dict(zip(names, counts)):
    sys.exit(f"the export holds {dict(found)}")
PY
echo "towns.dat keeps every letter of the six towns at МІСТО's columns 5-16"
