#!/usr/bin/env bash
# The reasons await_true evaluates name the variables set here.
# shellcheck disable=SC2016
# Files that change under the running program, by real input against the real
# program: the open data file replaced on disk by another program, after which
# the frequencies and the scan refuse it in the user's words and keep what
# they showed, and the fixed-ASCII export reads it anew, after which the
# frequencies show again; the temporary copy of its data deleted, which the
# frequencies and the scan tell by the data file's name, the export still
# written; and a project file made read-only, which a save does not replace.
# Usage: zyr_road_changes.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

start_on_survey

# How many bars the chart shows: into $bars, their widths.
bars=
chart_bars() { bars=$("$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300) || true; }
shows_bars() {
  chart_bars
  [ "$(echo "$bars" | wc -w)" = "$1" ]
}

# A box of the program's (an error or a message) shows, is pictured and is
# closed by Return; the program goes on.
answer_box() { # title picture
  local box
  box=$(await_window "$1")
  await_still "$box"
  picture "$2" "$box"
  xdotool key Return
  await_gone "$1"
  kill -0 "$pid" 2>/dev/null || fail "the program ended after \"$1\""
}

# The scan dialog started on every variable: a box tells why it cannot scan,
# then Esc closes the dialog.
scan_refused() { # picture
  click 20 267 # Scan
  local dialog
  dialog=$(await_window "$scan_title")
  await_still "$dialog"
  click_in "$dialog" 58 240 # Run
  answer_box "$error_title" "$1"
  await_still "$dialog"
  xdotool key Escape
  await_gone "$scan_title"
}
scan_title='^Variables scan'
error_title='^Error$'

# Q1's frequencies: two bars.
click 200 "$(row 1)"
xdotool key space
await_true 10 'echo "the chart does not show Q1'"'"'s two bars: $bars"' shows_bars 2
shown=$bars

# The data file replaced by another program: a label edited, so the data
# begin further on. Q2's frequencies are refused in words that name the file;
# Q1's chart stays as it was.
grow_gender_label "$work/survey.sav"
click 200 "$(row 2)"
xdotool key space
answer_box "$error_title" changed_data_frequencies_en
chart_bars
[ "$bars" = "$shown" ] || fail "the refused frequencies changed the chart: $bars, was $shown"
scan_refused changed_data_scan_en
echo "the frequencies and the scan refuse a data file changed on disk"

# The export reads it anew and writes its cases whole; then the frequencies
# show again.
click 449 70 # the fixed-ASCII export
answer_file_dialog '^Save ASCII data file$' replaced.dat
await_progress
cmp "$work/replaced.dat" "$source_dir/tests/app/fixtures/survey.dat" || fail "the replaced data file was exported in its old layout"
select_rows 2 2
xdotool key space
await_true 10 'echo "the frequencies of Q2 read anew do not show its three values: $bars"' shows_bars 3
picture changed_data_read_anew_en
echo "the export reads the replaced data file anew, and the frequencies show again"

# The temporary copy of the data deleted (a cleaner, another program): the
# frequencies and the scan say so by the data file's name.
copies=("$work"/*.\#\#\#)
[ -f "${copies[0]}" ] || fail "no temporary copy beside the data file"
rm -f "${copies[@]}"
click 200 "$(row 1)"
xdotool key space
answer_box "$error_title" copy_gone_frequencies_en
scan_refused copy_gone_scan_en
echo "the frequencies and the scan tell of the temporary copy gone"

# A project file made read-only: a question grouped, then Save: the box
# tells that the file cannot be written, and the file stays as it was.
click 99 70 # save the project
answer_file_dialog '^Save Z-Y-R project file$' kept.zyr
await_file kept.zyr
cp "$work/kept.zyr" "$work/kept.before"
chmod a-w "$work/kept.zyr"
click 200 "$(row 1)"
click 20 163 # single choice
click 99 70
answer_box "$error_title" readonly_project_en
cmp "$work/kept.zyr" "$work/kept.before" || fail "the read-only project was replaced"
[ $((0$(stat -c %a "$work/kept.zyr") & 0222)) = 0 ] || fail "the project lost its read-only mark"
echo "a read-only project is not replaced"
chmod u+w "$work/kept.zyr"

# Leaving: the unsaved change asks; No.
click 1002 15
confirm=$(await_window '^Confirm$')
await_still "$confirm"
xdotool key n
await_exit
