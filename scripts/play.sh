#!/usr/bin/env bash
# Sets everything up and starts the game. Extra arguments go to the game
# ("-window" for a window instead of full screen, "-ignore" to skip the intro).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DPASTURA_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target pastura3

# The game keeps pastura.dat and pastura.sav in its working directory and reads
# pictures and music from data/ under it: give it a folder of its own.
mkdir -p "$root/run"
cp -r -u "$root/data" "$root/run/"
cd "$root/run"
exec "$root/build/release/pastura3" "$@"
