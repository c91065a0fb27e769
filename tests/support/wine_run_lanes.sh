#!/usr/bin/env bash
# The locks scripts/wine-run takes for a display lane, run with a stand-in for
# Wine's loader that behaves as Wine does where it matters: the services it
# starts (a session of their own, every open descriptor inherited) outlive the
# program that started them. A program killed mid-run, or while its prefix
# was being prepared, leaves the next program on its lane free to start; a
# program that hangs on the lane makes the next one fail with a message
# within its wait, not wait for ever. Wine makes one prefix, and the others
# are copies of it.
#   wine_run_lanes.sh SOURCE_DIR
set -euo pipefail

wine_run=$1/scripts/wine-run
work=$(mktemp -d)
state=$work/state
mkdir -p "$state"
touch "$state/services"

cleanup() {
  local pid
  while read -r pid; do kill -KILL "$pid" 2>/dev/null || true; done <"$state/services"
  [ -n "${first:-}" ] && kill -KILL -- "-$first" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# wineboot and a program named hang*.exe start a lasting service; wineboot
# hangs when told to (the file boot-hangs), hang*.exe always does. wineboot
# makes a prefix of a library and a registry file, and counts its runs.
cat >"$work/loader" <<'EOF'
#!/usr/bin/env bash
state=$ZYR_TEST_STATE
# A service, or a program that hangs, blocks until it is killed.
start_service() { setsid bash -c 'echo $$ >>"$0"; exec sleep infinity' "$state/services" & }
case $1 in
  wineboot)
    mkdir -p "$WINEPREFIX/drive_c/windows/system32"
    echo library >"$WINEPREFIX/drive_c/windows/system32/kernel32.dll"
    echo registry >"$WINEPREFIX/user.reg"
    echo >>"$state/wineboot-runs"
    start_service
    if [ -f "$state/boot-hangs" ]; then
      echo >"$state/booting"
      exec sleep infinity
    fi
    ;;
  regedit) ;;
  *hang*.exe)
    start_service
    echo >"$state/$(basename "$1").started"
    exec sleep infinity
    ;;
  *) echo "$(basename "$1") ran" ;;
esac
EOF
chmod +x "$work/loader"

export ZYR_TEST_STATE=$state ZYR_WINE_LOADER=$work/loader TMPDIR=$work ZYR_WINE_CACHE=$work/cache
export ZYR_DISPLAY_LANE=1 ZYR_DISPLAY_1=:lanes DISPLAY=:lanes
unset ZYR_HOLDS_DISPLAY

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# The stand-in loader tells each step it reaches through a pipe of its own,
# made before the step starts; a wait reads it with a deadline in seconds.
# Opened for reading and writing, the pipe never blocks its writer.
expect_step() { # expect_step NAME
  mkfifo "$state/$1"
}
await_step() { # await_step NAME LIMIT
  local fd status=0
  exec {fd}<>"$state/$1"
  read -r -t "$2" -u "$fd" _ || status=$?
  exec {fd}<&-
  return $status
}

# Starts the first program in a process group of its own, so that it can be
# killed as CTest kills a program past its limit (its whole tree, but not
# the services that left it).
start_first() { # start_first PREFIX PROGRAM
  ZYR_WINEPREFIX=$1 setsid "$wine_run" "$2" >"$work/first.log" 2>&1 &
  first=$!
}

kill_first() {
  kill -KILL -- "-$first" 2>/dev/null || true
  wait "$first" 2>/dev/null || true
  first=
}

# The next program on the lane: it must run, and within far less than the
# limit, which only a lock still taken would reach.
next_runs() { # next_runs CASE PREFIX
  local output status=0
  output=$(ZYR_WINEPREFIX=$2 ZYR_LOCK_WAIT=60 timeout 30 "$wine_run" "$work/next.exe" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ "$output" != "next.exe ran" ]; then
    fail "$1: the next program on the lane did not run (status $status): $output"
  fi
}

# Killed while the prefix was being prepared, with wineboot's services
# running on.
touch "$state/boot-hangs"
expect_step booting
start_first "$work/prefix-a" "$work/first.exe"
await_step booting 30 || fail "the first program never began to prepare its prefix"
kill_first
rm "$state/boot-hangs"
next_runs "killed while preparing the prefix" "$work/prefix-a"

# Killed mid-run, its service running on.
expect_step hang.exe.started
start_first "$work/prefix-b" "$work/hang.exe"
await_step hang.exe.started 30 || fail "the first program never started: $(cat "$work/first.log")"
kill_first
next_runs "killed mid-run" "$work/prefix-b"

# Hanging on the lane: the next one gives up after its wait and says why.
expect_step hang2.exe.started
start_first "$work/prefix-c" "$work/hang2.exe"
await_step hang2.exe.started 30 || fail "the hanging program never started"
status=0
output=$(ZYR_WINEPREFIX=$work/prefix-c ZYR_LOCK_WAIT=1 timeout 30 "$wine_run" "$work/next.exe" 2>&1) || status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  fail "behind a hanging program, the next one did not give up by itself: status $status"
fi
[[ $output == *"display lane 1"*"still held by process"*"next.exe is not started"* ]] ||
  fail "behind a hanging program, the message: $output"
[[ $output != *"next.exe ran"* ]] || fail "behind a hanging program, the next one ran on the same display"
kill_first
next_runs "after the hanging program was ended" "$work/prefix-c"

# Prefixes of other lanes and build folders are copies of the one Wine made:
# Wine is not run again to make them, they share its libraries, and each
# has its own registry.
rm -f "$state/wineboot-runs"
rm -rf "$ZYR_WINE_CACHE"
for prefix in copy-a copy-b; do
  status=0
  output=$(ZYR_WINEPREFIX=$work/$prefix timeout 30 "$wine_run" --prepare 2>&1) || status=$?
  [ "$status" -eq 0 ] || fail "the prefix $prefix was not prepared (status $status): $output"
done
runs=$(wc -l <"$state/wineboot-runs")
[ "$runs" -eq 1 ] || fail "Wine made a prefix $runs times for two"
[ "$(stat -c %i "$work/copy-a/drive_c/windows/system32/kernel32.dll")" = \
  "$(stat -c %i "$work/copy-b/drive_c/windows/system32/kernel32.dll")" ] ||
  fail "the two prefixes do not share their libraries"
echo changed >"$work/copy-a/user.reg"
[ "$(cat "$work/copy-b/user.reg")" = registry ] || fail "a change of one prefix's registry reached the other's"
[ "$(ZYR_WINEPREFIX=$work/copy-a "$wine_run" "$work/after.exe" 2>&1)" = "after.exe ran" ] ||
  fail "a program did not run in a copied prefix"

[ "$failures" -eq 0 ] || exit 1
echo "a program killed on its lane leaves the lane free; one hanging on it fails the next with a message;" \
  "the prefixes are made once and copied"
