#!/usr/bin/env bash
# Runs the screen_windows driver on a display of its own: Xvfb at the size
# asked for, with openbox managing the windows, in a working directory that
# holds a copy of data/.
#   screen_windows_test.sh <driver> <data folder> <WxH> --check | --shots <folder>
set -euo pipefail
driver=$1
data=$2
size=$3
shift 3

for tool in Xvfb openbox xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it out once it listens.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
  display=$(tr -d '[:space:]' <"$work/display")
  [[ -n "$display" ]] && break
  sleep 0.1
done
[[ -n "$display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
echo "display $DISPLAY"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is there once it names itself on the root window.
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
  echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }

if [[ "${1:-}" == "--shots" ]]; then
  mkdir -p "$2"
  set -- --shots "$(cd "$2" && pwd)"
fi
cp -r "$data" "$work/data"
cd "$work"
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$driver" "$@"
