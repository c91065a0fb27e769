#!/usr/bin/env bash
# Event members run only through the call-outs: each way around them (a direct
# call, a call through a copy, through std::invoke, through a macro, through the
# stored function) does not compile, and each call-out does.
#   event_calls_compile.sh SOURCE_DIR COMPILER
set -euo pipefail

root=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
wants=()

# Each attempt compiles on its own, all at once: on a busy machine one after
# another took minutes.
attempt() { # attempt compiles|refused NAME STATEMENTS
  local want=$1 name=$2 body=$3
  write "$name" "$body"
  (
    status=0
    "$compiler" -std=c++20 -fsyntax-only -I"$root" "$work/$name.cpp" >"$work/$name.log" 2>&1 || status=$?
    echo "$status" >"$work/$name.status"
  ) &
  wants+=("$want $name")
}

write() { # write NAME STATEMENTS
  local name=$1 body=$2
  {
    echo '#include "classlib/core/components/CallOut.h"'
    echo '#include <functional>'
    echo '#define RAISE(event, ...) event(__VA_ARGS__)'
    echo 'struct Pinger {'
    echo '    cl::EventHandler<void(int)> OnPing{u"OnPing"};'
    echo '    cl::EventHandler<int(int)> OnAsk{u"OnAsk"};'
    echo '    void Ping();'
    echo '};'
    echo 'void Pinger::Ping() {'
    printf '%s\n' "$body"
    echo '}'
  } >"$work/$name.cpp"
}

judge() { # judge compiles|refused NAME
  local want=$1 name=$2 status
  status=$(cat "$work/$name.status")
  if [[ $want == compiles && $status -ne 0 ]]; then
    echo "FAILED: $name does not compile:" >&2
    head -n 5 "$work/$name.log" >&2
    failures=$((failures + 1))
  elif [[ $want == refused && $status -eq 0 ]]; then
    echo "FAILED: $name compiles: a handler can be run around the call-outs" >&2
    failures=$((failures + 1))
  fi
}

attempt refused direct-call '    OnPing(1);'
attempt refused direct-call-with-answer '    int answer = OnAsk(1); (void)answer;'
attempt refused through-a-copy '    const auto copy = OnPing; copy(1);'
attempt refused through-invoke '    std::invoke(OnPing, 1);'
attempt refused through-a-macro '    RAISE(OnPing, 1);'
attempt refused the-stored-function '    OnPing.handler_(1);'
attempt refused into-a-std-function '    std::function<void(int)> f = OnPing; f(1);'
attempt compiles call-out '    if (!cl::CallOut(cl::Survival{}, OnPing, 1)) return;'
attempt compiles call-out-last '    cl::CallOutLast(OnPing, 1);'
attempt compiles call-out-answer '    const int answer = cl::CallOutAnswer(0, OnAsk, 1); (void)answer;'
attempt compiles set-and-tested '    OnPing = [](int) {}; if (OnPing) OnPing = nullptr;'

wait
for entry in "${wants[@]}"; do
  # shellcheck disable=SC2086
  judge $entry
done

[ "$failures" -eq 0 ] && echo "event_calls_compile: every way around the call-outs is refused"
exit "$failures"
