#!/usr/bin/env bash
# Pictures of a game's pages (5, 6, 7, 12, 13) and of the 2D race window
# (before the start, running, finished), taken from the real windows under
# Xvfb, then of the whole screen with every window of the game in full screen
# (intro, credits, menu, dialogs, event window, file chooser, heats list, 2D
# and 3D races) at 1280 x 1024 and 1920 x 1080 under openbox, into
# build/screenshots/. With --measure-race it also times one race at the real
# tick rate. Usage: scripts/screenshots.sh [--measure-race]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PASTURA_BUILD:-$root/build/screenshots-build}
out="$root/build/screenshots"

# PASTURA_BUILD may name an existing build directory to reuse as it is configured.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTURA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j 2 --target pages_screenshots screen_windows

# The game reads data/ from its working directory and writes its files there.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/data" "$work/"
mkdir -p "$out"
driver="$build/tests/meeting/pages_screenshots"
cd "$work"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$out"
for size in 1280x1024 1920x1080; do
  bash "$root/tests/shell/screen_windows_test.sh" "$build/tests/shell/screen_windows" \
    "$root/data" "$size" --shots "$out"
done
if [[ "${1:-}" == "--measure-race" ]]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" --measure-race
fi
ls -1 "$out"
