#!/bin/sh
# Regenerates every asset of the game from this repository alone: the
# pictures (ours and the event and news pictures), the sounds and music, and
# the meshes. The outputs land in assets/ and data/ and are committed; the
# game's own build never runs this. Running it twice gives the same bytes.
# Needs the packages listed in tools/README.md.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tools"

cmake -S "$root/tools/pictures" -B "$build/pictures" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/pictures" -j2
QT_QPA_PLATFORM=offscreen "$build/pictures/make_pictures" "$root"

if [ -f "$root/tools/sounds/make_sounds.sh" ]; then
  sh "$root/tools/sounds/make_sounds.sh"
fi

/usr/bin/python3 "$root/tools/meshes/make_meshes.py" "$root"
