#!/usr/bin/env bash
# A Polish user (the program in Polish, a Polish system: code page 1250) by
# real input against the real program, on UTF-8 data files with Polish,
# Czech and German string values and labels. europe.sav opens; MIASTO and
# the three OCENA_JAKOŚCI_… items, whose long names share their first twelve
# characters, become single-choice questions at once, whose proposed IDs,
# read back from the tree, are unique within twelve characters; MIASTO's
# frequencies show its eight towns, each bar as long as its count; the VAR
# and JOB files are saved in the code page, the VAR text coding MIASTO by its
# towns beside their labels and the JOB text calling only what the VAR text
# defines; the fixed-ASCII export writes the towns in the code page too, at
# the columns the VAR text gives, byte for byte the VAR file's codes, and
# tells of nothing; the variable list as text is in the code page. Then europe_cyrillic.sav, the same with МІСТО, whose
# Ukrainian towns the code page cannot spell: its frequencies count the four
# towns apart by their bytes, and the export keeps UTF-8 for every string of
# the file, saying why in a box in Polish, its text read as the program
# paints it. Pictures of the tree with each chart, and of the box.
# Usage: zyr_road_polish_user.sh ZYR_EXE SOURCE_DIR
set -euo pipefail


# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"
on_polish_system

cp "$source_dir/tests/app/fixtures/europe.sav" "$source_dir/tests/app/fixtures/europe_cyrillic.sav" "$work/"
read_painted_texts
start_program
click 979 73 # Polish: every title waited on from here is the Polish one
await_still "$window"
open_polish() {
  click 413 70
  answer_file_dialog '^Otwórz plik danych SPSS$' "$1"
  await_progress
}
open_polish europe.sav
window_origin

# Rows: 1 ID, 2 MIASTO, 3-5 OCENA_JAKOŚCI_PRODUKTU, _OBSŁUGI, _DOSTAWY; all
# four single choice at once, each question's row above its variable's.
select_rows 2 5
click 20 163
ids=()
for at in 2 4 6 8; do ids+=("$(question_id $at)"); done
[ "${ids[*]}" = "MIASTO OCENA_JAKOŚC OCENA_JAKO_Q OCENA_JAK_Q2" ] || fail "the proposed IDs are ${ids[*]}"
for id in "${ids[@]}"; do [ ${#id} -le 12 ] || fail "the proposed ID $id is longer than twelve characters"; done
[ -z "$(printf '%s\n' "${ids[@]}" | tr '[:lower:]' '[:upper:]' | sort | uniq -d)" ] || fail "the proposed IDs repeat: ${ids[*]}"
echo "the proposed IDs ${ids[*]} are unique within twelve characters"

# MIASTO's eight towns, told apart and counted by their bytes.
click 200 "$(row 3)"
bars_are_counts 14 9 11 6 4 8 12 5
picture polish_user_towns_pl
echo "MIASTO's frequencies show eight towns, each as long as its count"

var=$(copied_by_click 20 629)
click 20 605 # the VAR file
answer_file_dialog '^Zapisz plik zmiennych NIPO DIANA$' europe.var
await_file europe.var
click 20 671 # the JOB file
answer_file_dialog '^Zapisz plik zadań NIPO DIANA$' europe.job
await_file europe.job
[ "$(iconv -f CP1250 -t UTF-8 "$work/europe.var" | tr -d '\r')" = "$var" ] ||
  fail "europe.var is not the VAR text in code page 1250"
job=$(iconv -f CP1250 -t UTF-8 "$work/europe.job" | tr -d '\r')
defined=$(echo "$var" | sed -n 's/^\*\([^ *][^ ]*\).*/\1/p' | sort)
[ -z "$(echo "$defined" | uniq -d)" ] || fail "names defined twice: $(echo "$defined" | uniq -d)"
for id in "${ids[@]}"; do
  [ "$(echo "$defined" | grep -cx "$id")" = 1 ] || fail "the question ID $id is not defined once in the VAR text"
done
for called in $(echo "$job" | sed -n 's/^!CRO[NF]* //p'); do
  grep -qx "$called" <<<"$defined" || fail "the job calls $called, which the VAR text does not define"
done
echo "the VAR and JOB files are in code page 1250, each ID defined once and called as defined"

# The export spells every town in the code page: it says nothing, so the
# next export's dialog comes at once.
click 449 70
answer_file_dialog '^Zapisz plik danych ASCII$' europe.dat
await_progress
await_file europe.dat
click 521 70 # the variable list as text
answer_file_dialog '^Zapisz listę zmiennych w formacie tekstowym$' europe_vars.txt
await_progress
await_file europe_vars.txt
if ! window_hidden '^Informacja$' || painted_text_holds "Plik danych ASCII:"; then
  fail "the export in code page 1250 told of a kept encoding"
fi
# The VAR file codes MIASTO by its towns as the export holds them, byte for
# byte, at the columns the VAR text and the variable list give; each town as
# often as counted. The list, too, is in the code page, the names whole.
"$python" - "$work/europe.var" "$work/europe.dat" "$work/europe_vars.txt" <<'PY' ||
  fail "the VAR file's codes are not the export's bytes"
import collections
import re
import sys
labels = {"Kraków": ("Małopolskie", 14), "Łódź": ("Łódzkie", 9), "Gdańsk": ("Pomorskie", 11),
          "Plzeň": ("Plzeňský kraj", 6), "Děčín": ("Ústecký kraj", 4), "Köln": ("Nordrhein-Westfalen", 8),
          "München": ("Bayern", 12), "Lüneburg": ("Niedersachsen", 5)}
var = open(sys.argv[1], "rb").read().split(b"\r\n")
at = next((i for i, line in enumerate(var) if line.startswith(b"*MIASTO ")), None)
if at is None:
    sys.exit("the VAR file does not define MIASTO")
head = re.match(rb"\*MIASTO (\d+)L", var[at])
if not head:
    sys.exit(f"MIASTO's definition reads {var[at]!r}")
begin = int(head.group(1))
codes = {}
for line in var[at + 1:]:
    if not line:
        break
    code, _, label = line.partition(b": ")
    codes[code] = label
expected = {town.encode("cp1250"): label.encode("cp1250") for town, (label, _) in labels.items()}
if codes != expected:
    sys.exit(f"the VAR file codes MIASTO as {codes}")
records = open(sys.argv[2], "rb").read().split(b"\r\n")[:-1]
found = collections.Counter(record[begin - 1:begin + 15].rstrip(b" ") for record in records)
if found != {town.encode("cp1250"): count for town, (_, count) in labels.items()}:
    sys.exit(f"the export holds at {begin}: {dict(found)}")
listed = open(sys.argv[3], "rb").read()
if listed.startswith(b"\xef\xbb\xbf"):
    sys.exit("the variable list is in UTF-8, not in the code page")
rows = [line.split("\t") for line in listed.decode("cp1250").splitlines()]
if ["MIASTO", str(begin), str(begin + 15)] not in [row[:3] for row in rows]:
    sys.exit(f"the variable list does not place MIASTO at {begin}: {rows[:4]}")
if not any(row[0] == "OCENA_JAKOŚCI_OBSŁUGI" and row[-1] == "Ocena jakości obsługi" for row in rows):
    sys.exit("the variable list does not name OCENA_JAKOŚCI_OBSŁUGI whole")
PY
echo "the export and the variable list are in code page 1250, the towns byte for byte the VAR file's codes"

# The file with МІСТО, whose towns code page 1250 cannot spell. The
# questions stay, bound to its variables of the same names.
open_polish europe_cyrillic.sav
await_still "$window"
click 200 "$(row 1)"
xdotool key End # МІСТО, the last row
bars_are_counts 21 13 17 18
picture polish_user_cyrillic_towns_pl
echo "МІСТО's frequencies count its four towns apart under code page 1250"

export_keeping_utf8 '^Zapisz plik danych ASCII$' '^Informacja$' europe_cyrillic.dat polish_user_kept_utf8_pl \
  "Plik danych ASCII:" "europe_cyrillic.dat" "zapisano z wartościami tekstowymi w kodowaniu UTF-8" \
  "ponieważ strona kodowa systemu (1250)"
await_file europe_cyrillic.dat
# Every string of the file in UTF-8, the Polish, Czech and German towns too.
"$python" "$smoke_dir/europe_export.py" "$work/europe_cyrillic.dat" || fail "the export did not keep UTF-8"
echo "the export with МІСТО keeps every string in UTF-8 and a box says so in Polish"
click 979 47 # English again, for the next run
