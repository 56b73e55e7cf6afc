#!/usr/bin/env bash
# Sets everything up, builds the benchmarks in Release and runs them. The
# 2D frame and start-up benchmarks open windows, so they run offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target bench_race bench_season race2d_bench startup_bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for b in bench_race bench_season race2d_bench startup_bench; do
  (cd "$root" && "$build/bench/$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@")
done
