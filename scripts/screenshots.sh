#!/usr/bin/env bash
# Pictures of a game's pages (5, 6, 7, 12, 13) and of the 2D race window
# (before the start, running, finished), taken from the real windows under
# Xvfb, then of the whole screen with every window of the game in full screen
# (intro, credits, menu, dialogs, event window, file chooser, heats list, 2D
# and 3D races) at 1280 x 1024 and 1920 x 1080 under openbox, into
# build/screenshots/. With --measure-race it also times one race at the real
# tick rate. With --game it then runs the Release game itself under Xvfb and
# openbox at 1280 x 1024 and 1920 x 1080, full screen and with -window, in
# English, German and Spanish at 100 and 150 percent text, and photographs
# its main menu and key list (needs xdotool and ImageMagick).
# Usage: scripts/screenshots.sh [--measure-race | --game]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PASTURA_BUILD:-$root/build/screenshots-build}
out="$root/build/screenshots"

# PASTURA_BUILD may name an existing build directory to reuse as it is configured.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTURA_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j 2 --target pages_screenshots screen_windows
[[ "${1:-}" == "--game" ]] && cmake --build "$build" -j 2 --target pastura3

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

# The game as a player starts it: each size, mode, language and text size.
GameShots() {
  local size=$1 display=:47 mode lang percent
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  for ((i = 0; i < 50; i++)); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$display openbox >/dev/null 2>&1 &
  local wm=$!
  sleep 1
  for mode in full window; do
    for lang in en de es; do
      for percent in 100 150; do
        local dir="$work/game-$size-$mode-$lang-$percent" name="game-$size-$mode-$lang-$percent"
        mkdir -p "$dir/config/pastura3" "$dir/home"
        cp -r "$root/data" "$dir/"
        printf '[display]\nlanguage=%s\ntextPercent=%s\nfullScreen=%s\n' "$lang" "$percent" \
          "$([[ $mode == full ]] && echo true || echo false)" >"$dir/config/pastura3/pastura3.conf"
        local flags=()
        [[ $mode == window ]] && flags=(-window)
        (cd "$dir" && exec env DISPLAY=$display XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" \
          PASTURA_NO_BROADCAST=1 SDL_AUDIODRIVER=dummy "$build/pastura3" "${flags[@]}" \
          >/dev/null 2>&1) &
        local game=$! w=""
        for ((i = 0; i < 100; i++)); do
          w=$(DISPLAY=$display xdotool search --all --onlyvisible --pid "$game" --name '^Pastura 3$' \
            2>/dev/null | head -1 || true)
          [[ -n $w ]] && break
          sleep 0.1
        done
        sleep 2
        DISPLAY=$display import -window root "$out/$name-menu.png" || true
        if [[ -n $w ]]; then
          DISPLAY=$display xdotool key --window "$w" F1 && sleep 1
          DISPLAY=$display import -window root "$out/$name-keys.png" || true
        fi
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
      done
    done
  done
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
}
if [[ "${1:-}" == "--game" ]]; then
  for size in 1280x1024 1920x1080; do GameShots "$size"; done
fi
ls -1 "$out"
