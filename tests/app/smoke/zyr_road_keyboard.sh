#!/usr/bin/env bash
# The keyboard's road against the real program: from the start to a saved VAR
# text with keys wherever the window takes them. The open and save commands
# are tool buttons that take no focus and have no shortcut, so each is one
# click; their file dialogs, the variable tree (arrows, Shift+F10, Enter,
# Esc) and the scale dialog (Tab, Shift+Tab, typing, Enter) go by keys. The
# VAR text written is checked byte for byte.
# Usage: zyr_road_keyboard.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
start_program
open_data_file survey.sav # one click, then the path typed and Enter

await_menus() { await_count "$1" "menus open" menus_open; }

# The tree has the focus on Q1. Shift+F10 opens the grouping menu there and
# Esc closes it; again, and Enter takes its first line, single choice.
xdotool key shift+F10
await_menus 1
picture_screen keyboard_menu_en
xdotool key Escape
await_menus 0
xdotool key shift+F10
await_menus 1
xdotool key Return
await_menus 0
await_still "$window"

# Down twice, past Q1's own row, to Q2: the menu's second line opens the
# scale dialog with the preview focused. Tab three times reaches the top
# point, which takes 2; Shift+Tab twice comes back to Accept.
xdotool key Down Down
xdotool key shift+F10
await_menus 1
xdotool key Down Return
dialog=$(await_window 'Definition\.\.\.$')
await_still "$dialog"
xdotool key Tab Tab Tab
xdotool type --delay 20 2
xdotool key shift+Tab shift+Tab
await_still "$dialog"
picture keyboard_scale_dialog_en "$dialog"
xdotool key Return
await_gone 'Definition\.\.\.$'
await_still "$window"
picture keyboard_questions_en

click 20 605 # save the VAR text of all questions: one click, then keys
answer_file_dialog '^Save NIPO DIANA variables file$' keys.var
await_file_text keys.var "$smoke_dir/road_keyboard.var"
echo "the keyboard alone grouped Q1 and Q2 and the saved VAR text holds them"
