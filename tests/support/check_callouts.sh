#!/usr/bin/env bash
# The call-out check (scripts/check-callouts) on small planted trees: a direct
# call of an event member fails and is named with its line; calls through the
# call-out helpers, declarations, qualified definitions and tests of a handler
# pass.
#   check_callouts.sh SOURCE_DIR
set -euo pipefail

check=$1/scripts/check-callouts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

plant() { # plant NAME BODY: a tree with one event member and one source
  local tree=$work/$1
  mkdir -p "$tree/controls"
  cat >"$tree/controls/Pinger.h" <<'HEADER'
#pragma once
#include <functional>
class Pinger {
public:
    std::function<void(Pinger*)> OnPing;
    std::function<bool(int)> OnAsk = nullptr;
    const std::function<void(Pinger*)>& OnPingEvent() const { return OnPing; }
    void Ping();
};
HEADER
  printf '%s\n' '#include "controls/Pinger.h"' "void Pinger::Ping() {" "$2" "}" >"$tree/controls/Pinger.cpp"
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

expect fail direct-call '    if (OnPing) OnPing(this);' 'controls/Pinger.cpp:3:'
expect fail direct-call-with-result '    bool ok = OnAsk(1);' 'controls/Pinger.cpp:3:'
expect fail through-another-object '    other->OnPing(this);' 'controls/Pinger.cpp:3:'
expect fail returned '    return OnPing(this);' 'controls/Pinger.cpp:3:'
expect pass call-out '    if (!cl::CallOut(cl::Survival{}, OnPing, this)) return;'
expect pass call-out-last '    cl::CallOutLast(OnAsk, 1);'
expect pass tested-not-called '    if (OnPing) return;'
expect pass in-a-comment '    // OnPing(this) would run the handler'
expect pass in-a-string '    const char* text = "OnPing(this)";'
expect pass accessor-declared '    auto& e = OnPingEvent();'

[ "$failures" -eq 0 ] && echo "check_callouts: every case as expected"
exit "$failures"
