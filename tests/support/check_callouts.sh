#!/usr/bin/env bash
# The call-out check (scripts/check-callouts) on small planted trees: an event
# member of a type a direct call could run (a std::function, an alias of one)
# fails and is named with its line; members of cl::EventHandler and of aliases
# of it, through chains of aliases, pass.
#   check_callouts.sh SOURCE_DIR
set -euo pipefail

check=$1/scripts/check-callouts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

plant() { # plant NAME HEADER-BODY: a tree with one header of event members
  local tree=$work/$1
  mkdir -p "$tree/controls"
  {
    echo '#pragma once'
    echo '#include "classlib/core/components/EventHandler.h"'
    echo '#include <functional>'
    echo 'using TPingEvent = cl::EventHandler<void(int)>;'
    echo 'using TPingAgain = TPingEvent;'
    echo 'using TPlain = std::function<void(int)>;'
    echo 'class Pinger {'
    echo 'public:'
    printf '%s\n' "$2"
    echo '};'
  } >"$tree/controls/Pinger.h"
  echo "$tree"
}

expect() { # expect pass|fail NAME BODY [LINE-PATTERN]
  local want=$1 name=$2 body=$3 pattern=${4:-} tree said status=0
  tree=$(plant "$name" "$body")
  said=$("$check" "$tree" 2>&1) || status=$?
  if [[ $want == pass && $status -ne 0 ]] || [[ $want == fail && $status -ne 1 ]]; then
    echo "FAILED: $name: exit $status, wanted $want; it said: $said" >&2
    failures=$((failures + 1))
  elif [[ -n $pattern && $said != *"$pattern"* ]]; then
    echo "FAILED: $name: the report does not name \"$pattern\": $said" >&2
    failures=$((failures + 1))
  fi
}

expect fail std-function '    std::function<void(Pinger*)> OnPing;' 'controls/Pinger.h:9:'
expect fail alias-of-std-function '    TPlain OnPing{};' 'controls/Pinger.h:9:'
expect fail static-std-function '    static inline std::function<void()> OnHook;' 'controls/Pinger.h:9:'
expect pass event-handler '    cl::EventHandler<void(Pinger*)> OnPing{u"OnPing"};'
expect pass alias '    TPingEvent OnPing{u"OnPing"};'
expect pass alias-of-alias '    TPingAgain OnPing{u"OnPing"};'
expect pass a-method-of-another-name '    void HandlePing();'

[ "$failures" -eq 0 ] && echo "check_callouts: every case as expected"
exit "$failures"
