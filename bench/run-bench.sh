#!/bin/sh
# Times the fixed-ASCII copy against pspp-convert's CSV conversion of the same
# generated 200,000-case file, side by side, with peak memory. A developer's tool.
#   bench/run-bench.sh [BUILD_DIR]   (default build/bench)
# With --windows it times the windows instead (the window-procedure chain; the
# tree's paint, keyboard selection, text export) in a Release win64 build, under
# Wine in a virtual display.
#   bench/run-bench.sh --windows [BUILD_DIR]   (default build/bench-win64)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" = --windows ]; then
  build=${2:-$root/build/bench-win64}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYR_BUILD_BENCH=ON -DZYR_BUILD_TESTS=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-win64.cmake" >/dev/null
  benches="classlib_window_proc_bench treeview_paint_bench treeview_keyboard_bench treeview_text_export_bench"
  cmake --build "$build" -j4 --target $benches >/dev/null
  for bench in $benches; do
    echo "== $bench"
    ZYR_WINEPREFIX="$build/wineprefix" xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
      "$root/scripts/wine-run" "$(find "$build/bench" -name "$bench.exe" | head -1)"
  done
  exit 0
fi
build=${1:-$root/build/bench}

if ! command -v pspp >/dev/null 2>&1; then
  apt-get install -y pspp
fi
if [ ! -x /usr/bin/time ]; then
  apt-get install -y time
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYR_BUILD_BENCH=ON -DZYR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j4 --target zyr-bench zyr-bench-micro >/dev/null

data="$build/bench"
if [ ! -f "$data/big_compressed.sav" ]; then
  (cd "$data" && pspp "$root/bench/make-big-sav.sps" >/dev/null)
fi

measure() {
  # prints: seconds peak-kilobytes
  /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -1
}

for file in big_compressed big_plain; do
  ours=$(measure "$build/bench/zyr-bench" sav2dat "$data/$file.sav" "$data/$file.dat")
  theirs=$(measure pspp-convert -O csv "$data/$file.sav" "$data/$file.csv")
  set -- $ours $theirs
  echo "$file: zyr-bench sav2dat ${1}s ${2}KB peak; pspp-convert csv ${3}s ${4}KB peak;" \
       "ratio $(echo "$3 / $1" | bc -l | cut -c1-5)"
done
"$build/bench/zyr-bench-micro" --benchmark_min_time=0.5
