#!/usr/bin/env bash
# A settings file that cannot be written: Zyr.ini is a folder, a link to one, a
# pipe, a device or a read-only file. The runner's main window is closed in
# English and in Polish; the closing must say once, in that language, that the
# settings were not saved, and leave what stood in the file's place as it was.
# Usage: unwritable_settings.sh ZYR_SCENARIO_EXE SOURCE_DIR
set -euo pipefail

runner=$1
source_dir=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

# Puts the thing that stands where the settings file goes.
make_obstacle() { # KIND PATH
  case $1 in
  folder) mkdir "$2" ;;
  folder-link)
    mkdir "$2.folder"
    ln -s "$2.folder" "$2"
    ;;
  pipe) mkfifo "$2" ;;
  device) ln -s /dev/full "$2" ;;
  read-only)
    printf '[User]\r\nLang=EN\r\n' >"$2"
    chmod a-w "$2"
    ;;
  esac
}

# What stands there afterwards, to see that it was left alone.
describe() { # PATH
  if [ -L "$1" ]; then
    echo "link to $(readlink "$1")"
  else
    stat -c '%F %a %s' "$1"
  fi
}

# The one error dialog a case expects: its language's opening words.
declare -A opening=([EN]='The settings were not saved' [PL]='Nie zapisano ustawień')

failures=0
for kind in folder folder-link pipe device read-only; do
  for lang in EN PL; do
    run=$work/$kind-$lang
    mkdir "$run"
    make_obstacle "$kind" "$run/Zyr.ini"
    before=$(describe "$run/Zyr.ini")
    {
      [ "$lang" = PL ] && echo 'set FlagPL_Radio on'
      echo 'answer msg OK'
      echo 'close'
    } >"$run/script.txt"
    windows_dir=$(echo "Z:$run" | tr / '\\')
    if ! timeout 120 "$source_dir/scripts/wine-run" "$runner" "$windows_dir\\script.txt" \
      "$windows_dir\\scenario.log" >"$run/wine.log" 2>&1; then
      echo "$kind, $lang: the runner failed" >&2
      tail -5 "$run/scenario.log" "$run/wine.log" >&2 || true
      failures=$((failures + 1))
      continue
    fi
    messages=$(grep -c '^{"dialog":"message"' "$run/scenario.log" || true)
    if [ "$messages" != 1 ] || ! grep -q "^{\"dialog\":\"message\".*${opening[$lang]}.*Zyr.ini" "$run/scenario.log"; then
      echo "$kind, $lang: expected one message \"${opening[$lang]}\" naming Zyr.ini, got $messages:" >&2
      grep '^{"dialog"' "$run/scenario.log" | cut -c1-300 >&2 || true
      failures=$((failures + 1))
    fi
    if ! grep -q '^{"closed":true}' "$run/scenario.log"; then
      echo "$kind, $lang: the window did not close" >&2
      failures=$((failures + 1))
    fi
    after=$(describe "$run/Zyr.ini")
    if [ "$after" != "$before" ]; then
      echo "$kind, $lang: Zyr.ini was $before, is $after" >&2
      failures=$((failures + 1))
    fi
    if ls "$run" | grep '\.tmp$' >/dev/null; then
      echo "$kind, $lang: a temporary file was left: $(ls "$run")" >&2
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" = 0 ] || exit 1
echo "every unwritable settings file was reported once, in its language"
