#!/usr/bin/env bash
# The test displays (scripts/with-displays) take a held key once: a key whose
# release comes late, as on a busy machine, does not repeat itself, which
# typed names double letters of ("surveeeey.sav"). And a display stays as it
# is when its last client leaves: a server that started itself anew then
# would turn away a client connecting meanwhile, as a test's first one does
# when the test before it has just ended.
#   display_keys.sh SOURCE_DIR
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/hold.sh" <<'SCRIPT'
set -euo pipefail
events=$1
# The only client: its mark outlives it where the server does not start anew.
xprop -root -f ZYR_KEPT_MARK 8s -set ZYR_KEPT_MARK kept
kept=$(xprop -root ZYR_KEPT_MARK)
[ "$kept" = 'ZYR_KEPT_MARK(STRING) = "kept"' ] ||
  { echo "the display started anew when its last client left: $kept"; exit 1; }
xev -name held-key-window >"$events" 2>&1 &
xev=$!
trap 'kill $xev 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --name held-key-window 2>/dev/null | head -1) || true
[ -n "$window" ] || { echo "the window that reads the keys did not show"; exit 1; }
xdotool windowfocus --sync "$window"
# The input itself, not a wait: the key held well past the repeat delay of an
# X server (660 ms).
xdotool keydown e sleep 1.5 keyup e
grep -q -m 1 KeyRelease < <(timeout 30 tail -n +1 -f "$events") ||
  { echo "the key's release did not arrive"; exit 1; }
SCRIPT

"$1/scripts/with-displays" 1 bash "$work/hold.sh" "$work/events"
presses=$(grep -c '^KeyPress' "$work/events" || true)
if [ "$presses" != 1 ]; then
  echo "FAILED: a key held for 1.5 s came $presses times" >&2
  exit 1
fi
echo "a held key comes once; the display stays when its last client leaves"
