#!/usr/bin/env bash
# The conditions await_rect evaluates name the variables set here and in it.
# shellcheck disable=SC2016,SC2034
# The main window's own roads by real input against the real program, in
# Polish: the system menu opened by Alt+Space in each window state, its lines
# picked by their Polish letters (normal to maximized, back, minimized and
# back); a drop menu closed by a click elsewhere, after which a key still
# reaches the window; the chart's panel rolled up and down; a question's
# name typed in the tree's name box and taken by Ctrl+Enter, without a line
# break.
# Usage: zyr_road_window.sh ZYR_EXE SOURCE_DIR
set -euo pipefail
# shellcheck source=tests/app/smoke/zyr_input.sh
source "$(dirname "$0")/zyr_input.sh"

cp "$source_dir/tests/app/fixtures/survey.sav" "$work/survey.sav"
start_program
open_data_file survey.sav
click 979 72 # the Polish flag
await_still "$window"

# The window's rectangle as "x y width height".
rect_of_window() { window_rect "$window"; }
normal=$(rect_of_window)
read -r screen_w screen_h < <(xwininfo -root | awk '/Width/ {w = $2} /Height/ {h = $2} END {print w, h}')

# Waits until the window's rectangle satisfies a test on its x, y, width and
# height (a shell condition over $x $y $w $h).
await_rect() {
  rect_fits() {
    local x y w h
    read -r x y w h < <(rect_of_window)
    eval "$1"
  }
  await_true 20 'echo "the window is at $(rect_of_window), not where $2 puts it"' rect_fits "$1"
}

# Opens the system menu by Alt+Space and waits for it; prints its id.
open_system_menu() {
  xdotool key alt+space
  await_menu "Alt+Space showed no system menu"
}

# Waits until no menu is open any more.
await_menus_closed() { await_count 0 "menus open" menus_open; }

# The system menu in each state, by the Polish letters of its lines: picture
# the menu, then press the line's letter.
pick_in_system_menu() { # letter picture
  local menu
  menu=$(open_system_menu)
  picture_screen "$2"
  xdotool key "$1"
  await_menus_closed
}

pick_in_system_menu k system_menu_normal_pl # Ma&ksymalizuj
# The display has no task bar: a maximized form keeps one pixel free on every
# side of the screen.
await_rect '[ "$x" = 1 ] && [ "$y" = 1 ] && [ "$w" = $((screen_w - 2)) ] && [ "$h" = $((screen_h - 2)) ]' "maximizing"
await_still "$window"
picture maximized_pl
pick_in_system_menu p system_menu_maximized_pl # &Przywróć
await_rect '[ "$x $y $w $h" = "$normal" ]' "restoring"
echo "the Polish system menu maximizes and restores the window"

pick_in_system_menu n system_menu_normal_again_pl # Mi&nimalizuj
await_rect '[ "$h" -lt 60 ]' "minimizing"
picture minimized_pl
pick_in_system_menu p system_menu_minimized_pl # &Przywróć, a key of a window without focus
await_rect '[ "$x $y $w $h" = "$normal" ]' "restoring from the minimized state"
await_still "$window"
picture restored_pl
echo "the minimized window's Polish system menu takes its keys and restores it"

# A drop menu closed by a click on the tree: the menu goes, the click's row is
# focused, and Space on it shows its frequencies (Q1's two bars).
open_menu 40 163 # the single-choice button's drop menu
picture_screen drop_menu_open_pl
click 200 "$(row 1)"
await_menus_closed
xdotool key space
read -r left top _ < <(rect_of_window)
chart_bars() { "$python" "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300 | wc -w; }
await_count 2 "bars in the chart after the drop menu closed and Space" chart_bars
picture key_after_drop_menu_pl
echo "a click beside the drop menu closes it and the next key reaches the tree"

# The chart's panel rolled up by its caption button: the bars go; rolled
# down again, they are back.
await_bars() { await_count "$1" "bars in the chart" chart_bars; }
click 1005 347 # the roll-up button of the chart's caption
await_bars 0
await_still "$window"
picture chart_rolled_up_pl
click 1005 698 # the same button, now at the window's foot
await_bars 2
echo "the chart's panel rolls up and down again"

# Q1 single choice, then its name typed in the tree's name box (F2) and taken
# by Ctrl+Enter: the question's VAR text names it QNAME, its first line
# unbroken.
click 20 163
await_still "$window"
click 200 "$(row 1)" # the question's row
# The name box F2 opens takes the keys after it, in their order.
xdotool key F2
xdotool key ctrl+a
xdotool type --delay 20 QNAME
picture name_box_pl
xdotool key ctrl+Return
await_still "$window"
picture name_taken_pl
copied=$(copied_by_click 20 629)
expected=$'*QNAME 1 : Gender\n1: Male\n2: Female'
[ "$copied" = "$expected" ] || {
  echo "$copied" >&2
  fail "the question's VAR text is not QNAME's on one line (above)"
}
echo "Ctrl+Enter in the name box takes the name"
