#!/bin/sh
# Makes every built-in wave (assets/waves/, assets/waves.qrc) and the intro
# music (data/intro.mp3). Needs Debian's python3-numpy, espeak-ng and lame.
# Extra arguments go to the generator, e.g. --only muh1,shot or --only intro.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
for tool in espeak-ng lame; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import numpy' 2>/dev/null ||
  { echo "make_sounds: python3-numpy is missing (apt-get install python3-numpy)" >&2; exit 1; }
cd "$here"
exec /usr/bin/python3 -B make_sounds.py --root "$root" "$@"
