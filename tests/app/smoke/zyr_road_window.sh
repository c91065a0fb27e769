#!/usr/bin/env bash
# The conditions await_rect evaluates name the variables set here and in it.
# shellcheck disable=SC2016,SC2034
# The main window's own roads by real input against the real program, in
# Polish: the system menu opened by Alt+Space in each window state, its lines
# picked by their Polish letters (normal to maximized, back, minimized and
# back); a drop menu closed by a click elsewhere, after which a key still
# reaches the window; the chart's panel rolled up and down; a question's
# name typed in the tree's name box and taken by Ctrl+Enter, without a line
# break; a tool button's hint seen on the screen and pressed through onto the
# tree row under it, and the hint seen in English.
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

# A tool button's hint, layered and transparent to the mouse: it shows on the
# screen, and a press on it reaches the tree row under it. The text button's
# hint falls over the left part of the second row.
read -r left top _ < <(rect_of_window)
digest_at() { "$python" "$smoke_dir/screen_probe.py" digest "$@"; }
# The pixels of a rectangle of a PNG picture (of the screen at X0 Y0) as a
# digest: crop_digest FILE X0 Y0 X Y W H.
crop_digest() {
  "$python" - "$@" <<'PY'
import hashlib, struct, sys, zlib
name, x0, y0, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:])
data = open(name, "rb").read()
width = struct.unpack(">I", data[16:20])[0]
raw, at = b"", 8
while at < len(data):
    size, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT": raw += data[at + 8:at + 8 + size]
    at += size + 12
rows = zlib.decompress(raw)
stride = 1 + 3 * width
print(hashlib.sha1(b"".join(rows[(y - y0 + r) * stride + 1 + 3 * (x - x0):][:3 * w] for r in range(h))).hexdigest())
PY
}
# What the screen shows in the hint's rectangle, as a digest.
hint_place_digest() {
  # shellcheck disable=SC2086 # the four numbers of the rectangle
  "$python" "$smoke_dir/screen_probe.py" png $hint_rect "$work/hint_place.png"
  # shellcheck disable=SC2086 # the picture is the rectangle itself
  crop_digest "$work/hint_place.png" ${hint_rect% * *} $hint_rect
}
# The pointer comes to rest on the text button, away from where its hint goes.
# It comes in over the panel's label above the button, as a hand does, then
# rests on the button, where it stays: the hint shows below where the pointer
# is when its pause ends, one place for every showing however late the moves.
hover_text_button() {
  xdotool mousemove --sync --window "$window" 21 102
  xdotool mousemove --sync --window "$window" 21 115
}
# The pointer leaves the button for the tree's empty part, and the hint goes.
leave_text_button() { # title
  xdotool mousemove --sync --window "$window" 500 600
  await_gone "$1"
}
# Whether the hint shows: mapped, where it showed first, and painted (its
# rectangle on the screen is no longer what is under it); its id goes into
# $hint.
hint_painted() { # title
  window_shows "$1" || return 1
  hint=$found
  [ "$(window_rect "$hint")" = "$hint_rect" ] && [ "$(hint_place_digest)" != "$under_hint" ]
}
# Whether the window is mapped and viewable on the screen.
viewable() { xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }
# Whether the hint shows painted. A hint that showed and went by itself
# before a look found it painted (its time runs out while a busy machine
# looks) is called again by the pointer coming back to the button.
hint_painted_or_again() { # title
  if window_shows "$1"; then
    hint_seen=1
    hint_painted "$1"
    return
  fi
  if [ -n "$hint_seen" ] && window_hidden "$1"; then
    hint_seen=
    hint_calls=$((hint_calls + 1))
    hover_text_button
  fi
  return 1
}
# Shows the hint and waits until it is painted over what is under it.
show_hint() { # title
  local title=$1
  hint_seen=
  hint_calls=1
  hover_text_button
  await_true 30 'echo "the hint \"$title\" is not on the screen at $hint_rect over what is under it (called $hint_calls times)"' \
    hint_painted_or_again "$title"
}
# Where the hint goes, and what the screen showed there before the hint
# first showed: once gone, a hint may leave its pixels behind until the
# program has painted the place again, which a busy machine does late.
learn_hint_place() { # title picture
  local title=$1
  await_still "$window"
  picture "$2"
  hover_text_button
  await_true 10 'echo "no hint \"$title\" over the text button"' window_shows "$title"
  hint_rect=$(window_rect "$found")
  # shellcheck disable=SC2046,SC2086 # the window's x and y, the rectangle
  under_hint=$(crop_digest "$road_shots/$2.png" $(rect_of_window | cut -d' ' -f1,2) $hint_rect)
  leave_text_button "$title"
}

hint_title='ukryj zmienne tekstowe'
learn_hint_place "$hint_title" hint_away_pl
read -r hx hy hw hh <<<"$hint_rect"
# The press goes near the hint's right end, on the second row, which the hint
# covers.
press_x=$((hx + hw - 20))
press_y=$((top + $(row 2)))
if [ "$press_y" -le "$hy" ] || [ "$press_y" -ge $((hy + hh)) ]; then
  fail "the hint at $hint_rect does not cover the second row at y $press_y"
fi
# The row's description, right of the hint, shows whether the row is selected.
row_band() { digest_at $((left + 450)) $((press_y - 6)) 200 12; }
unselected=$(row_band)
# The program is held still from a look that finds its hint painted until the
# pointer has moved onto the hint and pressed there: a hand quicker than the
# program on any machine, and a press that provably came while the hint
# covered the row. Let go, the program takes the move and the press in their
# order. The hint hides by itself after a while; one that went before the
# program was held is shown again.
pressed_on_hint=
for attempt in 1 2 3 4 5; do
  show_hint "$hint_title"
  kill -STOP "$pid"
  if viewable "$hint"; then
    picture hint_shows_pl
    xdotool mousemove "$press_x" "$press_y" click 1
    # Nothing of the program moves while it is held: the hint was there
    # when the press came.
    viewable "$hint" || fail "the hint went while the program was held"
    pressed_on_hint=$attempt
  fi
  kill -CONT "$pid"
  [ -z "$pressed_on_hint" ] || break
  leave_text_button "$hint_title"
done
[ -n "$pressed_on_hint" ] || fail "the hint went each time before the press could come"
row_selected() { [ "$(row_band)" != "$unselected" ]; }
await_true 10 'echo "the press on the hint did not reach the row under it"' row_selected
await_gone "$hint_title"
await_still "$window"
picture click_through_hint_pl
echo "a tool button's hint shows, and a press on it reaches the row under it (attempt $pressed_on_hint)"

# The English program shows the button's hint too.
click 979 47 # the English flag
await_still "$window"
learn_hint_place 'Show / hide string variables' hint_away_en
show_hint 'Show / hide string variables'
picture hint_shows_en
echo "the English program shows the button's hint"
