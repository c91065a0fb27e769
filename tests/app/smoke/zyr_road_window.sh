#!/usr/bin/env bash
# The conditions await_rect evaluates name the variables set here and in it.
# shellcheck disable=SC2016,SC2034
# The main window's own roads by real input against the real program, in
# Polish: the system menu opened by Alt+Space in each window state, its lines
# picked by their Polish letters (normal to maximized, back, minimized and
# back); a drop menu closed by a click elsewhere, after which a key still
# reaches the window; the chart's panel rolled up and down; a question's
# name typed in the tree's name box and taken by Ctrl+Enter, without a line
# break; a tool button's hint seen on the screen and clicked through.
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
chart_bars() { python3 "$smoke_dir/screen_probe.py" bars $((left + 760)) $((top + 370)) 248 300 | wc -w; }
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

# A tool button's hint, layered and transparent to the mouse: it shows on the
# screen, and a click on the tree row under it reaches the row. The text
# button's hint falls over the left part of the second row (Q1 under QNAME).
hint_title='ukryj zmienne tekstowe'
read -r left top _ < <(rect_of_window)
hover_text_button() {
  xdotool mousemove --sync --window "$window" 20 116
  xdotool mousemove --sync --window "$window" 21 115
  await_true 10 'echo "no hint over the text button"' window_shows "$hint_title"
  hint=$found
}
digest_of() { python3 "$smoke_dir/screen_probe.py" digest "$@"; }
# The hint's rectangle as the screen shows it, as a picture for review and its
# digest: the picture is the very look that is compared.
look_at_hint() { # name
  # shellcheck disable=SC2086 # the four numbers of the rectangle
  python3 "$smoke_dir/screen_probe.py" png $hint_rect "$road_shots/$1.png"
  md5sum <"$road_shots/$1.png"
}
# Where the hint goes, with the hint away: what is under it.
hover_text_button
read -r hint_rect < <(window_rect "$hint")
xdotool mousemove --sync --window "$window" 500 600
await_gone "$hint_title"
under_hint=$(look_at_hint under_hint_pl)
hover_text_button
hint_painted() { [ "$(look_at_hint hint_shows_pl)" != "$under_hint" ]; }
await_true 10 'echo "the hint at $hint_rect is mapped, but the screen shows what is under it"' hint_painted
# The row's description, beside the hint, shows whether the row was selected.
row_band() { digest_of $((left + 450)) $((top + $(row 2) - 6)) 200 12; }
unselected=$(row_band)
read -r hx hy hw hh <<<"$hint_rect"
# Moved and pressed at once, as a quick hand does: the press comes while the
# hint still covers the row.
xdotool mousemove $((hx + hw - 20)) $((top + $(row 2))) click 1
row_selected() { [ "$(row_band)" != "$unselected" ]; }
await_true 10 'echo "the click on the hint did not reach the row under it"' row_selected
await_still "$window"
picture click_through_hint_pl
echo "a tool button's hint shows, and a click on it reaches the row under it"
