#!/bin/sh
# The tree's random driver over many seeds under the sanitizers: random
# operations with random handler actions on every event, the invariants
# checked after each step. Prints each broken seed and a summary line; exits
# non-zero on a broken seed, a sanitizer report or a hang.
#   bench/treeview/tree-fuzz.sh [SEEDS [STEPS [FIRST_SEED]]]   (default 300 80 1)
# Builds the driver in the native Debug build (build/native, ASan/UBSan) first;
# ZYR_NATIVE_BUILD names another build folder.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZYR_NATIVE_BUILD:-$root/build/native}
ninja -C "$build" -j2 treeview_fuzz_run >/dev/null
exec "$build/tests/treeview/treeview_fuzz_run" "$@"
