#!/bin/sh
# Times selecting a million (and two million) top-level rows one at a time in
# tree order, after a sort by key and reversed, each case in a fresh process.
#   bench/treeview/select-one-at-a-time.sh [BUILD_DIR]   (default build/bench, a native Release build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/bench}
bench="$build/bench/treeview/treeview_bench"
for rows in 1000000 2000000; do
  for order in 0 1 2; do
    "$bench" --benchmark_filter="^SelectOneAtATimeInOrder/order:$order/rows:$rows/" 2>/dev/null |
      grep '^SelectOneAtATimeInOrder'
  done
done
