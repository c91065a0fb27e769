#!/bin/sh
# Times the fixed-ASCII copy against pspp-convert's CSV conversion of the same
# generated 200,000-case file, side by side, with peak memory. A developer's tool.
#   bench/run-bench.sh [BUILD_DIR]   (default build/bench)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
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
