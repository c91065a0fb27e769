#!/usr/bin/env bash
# The conditions and reasons await_true evaluates name the variables set here.
# shellcheck disable=SC2016,SC2034
# Every dialog of the program closed both ways a user closes it without an
# answer, by real input against the real program: by Esc from the control
# that has the focus when it shows, and by the close button of its caption.
# The scale, mean and multiple-choice definitions, the variable scan, the
# open and save dialogs, the question box and the about box each go, and
# none of them changes the questions. Then the language switched live, once
# with the frequencies' chart on show, whose caption follows at once, and
# once with the output viewer open, whose texts follow too.
# Usage: zyr_road_dialogs.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

start_on_survey

# Q1 single choice: the questions every closed dialog must leave as they are.
click 200 "$(row 1)"
click 20 163
questions=$(copied_by_click 20 629)
[ -n "$questions" ] || fail "the single-choice question was not made"

# Each dialog: how it opens, the title it shows.
open_scale() {
  click 200 "$(row 3)" # Q2, below Q1's question and its variable
  open_menu 40 163
  click 100 217 # Range + average
}
open_mean() {
  click 200 "$(row 3)"
  open_menu 40 163
  click 100 240 # Average
}
open_multi() {
  click 200 "$(row 4)" # D1 to D3
  shift_click 200 "$(row 6)"
  click 20 187
}
open_scan() { click 20 267; }
open_data() { click 413 70; }
open_export() { click 449 70; }
open_question() { click 31 70; } # a new project: close this one?
open_about() { click 958 725; }  # the version's link at the window's foot
dialogs=(
  "scale|open_scale|Definition\.\.\.$"
  "mean|open_mean|Definition\.\.\.$"
  "multi|open_multi|Definition\.\.\.$"
  "scan|open_scan|^Variables scanning"
  "open|open_data|^Open SPSS data file$"
  "save|open_export|^Save ASCII data file$"
  "question|open_question|^Confirm$"
  "about|open_about|about"
)

# Whether the dialog shows: a window of its title, or for the about box,
# which shows no title, an untitled window of its size (menus are smaller,
# the screen's own untitled window larger);
# its id goes into $found.
dialog_shows() { # title
  [ "$1" = about ] || {
    window_shows "$1"
    return
  }
  local id w h
  for id in $(find_windows '^$'); do
    read -r _ _ w h < <(window_rect "$id" 2>/dev/null) || continue
    [ "$w" -gt 300 ] && [ "$w" -lt 600 ] && [ "$h" -gt 200 ] && found=$id && return 0
  done
  return 1
}
dialog_gone() { ! dialog_shows "$1" && ! dialog_shows "$1"; }

# The dialog opened and shown; its id into $dialog.
dialog=
open_dialog() { # opener title
  local found what=$2
  "$1"
  await_true 30 'echo "no $what dialog showed"' dialog_shows "$2"
  dialog=$found
  await_still "$dialog"
}

# The dialog gone and nothing changed: the program still runs, its main
# window shows, and the questions are the same.
closed_unchanged() { # name way title
  local found what=$1 way=$2
  await_true 30 'echo "the $what dialog stayed after $way"' dialog_gone "$3"
  kill -0 "$pid" 2>/dev/null || fail "the program ended when the $1 dialog closed by $2"
  window_shows '^Z-Y-R v1\.55\.0711$' || fail "the main window went with the $1 dialog"
  # The main window takes clicks again only once it has painted what the
  # dialog covered; a busy machine may take a while.
  await_still "$window"
  [ "$(copied_by_click 20 629)" = "$questions" ] || fail "the $1 dialog closed by $2 changed the questions"
}

for entry in "${dialogs[@]}"; do
  IFS='|' read -r name opener title <<<"$entry"
  open_dialog "$opener" "$title"
  picture "dialog_${name}_open_en" "$dialog"
  xdotool key Escape
  closed_unchanged "$name" Esc "$title"
  open_dialog "$opener" "$title"
  read -r _ _ width _ < <(window_rect "$dialog")
  click_in "$dialog" $((width - 22)) 14 # the caption's close button
  closed_unchanged "$name" "its close button" "$title"
  echo "the $name dialog closes by Esc and by its close button, and changes nothing"
done

# The language switched with the frequencies' chart on show: the caption of
# the chart's panel follows at once, and so do the column titles of the
# variables and of the frequency table.
click 200 "$(row 3)"
xdotool key space
shows_bars() { [ "$("$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300 | wc -l)" = 3 ]; }
await_true 10 'echo "the chart does not show Q2'"'"'s three values"' shows_bars
await_still "$window"
caption=$(digest_of 760 340 230 14)
titles=$(digest_of 300 97 200 12) # the variables' column titles
table=$(digest_of 752 120 150 14) # the frequency table's column titles
click 979 72 # the Polish flag
await_true 10 'echo "the chart'"'"'s caption did not follow the switch to Polish"' differs_from "$caption" 760 340 230 14
await_true 10 'echo "the variables'"'"' column titles did not follow the switch"' differs_from "$titles" 300 97 200 12
await_true 10 'echo "the frequency table'"'"'s column titles did not follow the switch"' differs_from "$table" 752 120 150 14
await_still "$window"
picture chart_switched_pl
echo "the chart's caption and the trees' column titles follow a live switch"

# With the output viewer open, the switch back: the viewer's texts follow.
click 20 559 # the output viewer
await_true 10 'echo "the output viewer did not open"' differs_from "$caption" 760 340 230 14
await_still "$window"
picture viewer_open_pl
viewer=$(digest_of 45 96 190 14)
click 979 47 # the English flag
await_true 10 'echo "the output viewer'"'"'s texts did not follow the switch to English"' differs_from "$viewer" 45 96 190 14
await_still "$window"
picture viewer_switched_en
echo "the output viewer's texts follow a live switch"
xdotool key Escape
await_true 10 'echo "Esc did not close the output viewer"' differs_from "$viewer" 45 96 190 14

# Leaving: the question whether to save the changes; No.
click 1002 15
confirm=$(await_window '^Confirm$')
await_still "$confirm"
xdotool key n
await_exit
