#!/usr/bin/env bash
# Measures how often the Release game wakes, and how much of a core it uses,
# while it sits on an idle page: the main menu, and with --page ingame the
# in-game menu of a new game (Enter on "Start new game", then on "Done").
# Under Xvfb on display :22 with openbox it starts the game with -window in a
# scratch folder with a copy of data/, waits for it to settle, then reads
# every thread's context switches (voluntary and not, in
# /proc/PID/task/*/status: each is a thread put to sleep or pushed off, so
# their sum counts the times the game woke) and its CPU time (utime + stime
# in /proc/PID/stat) over SECONDS, and prints both per second.
#
# Usage: scripts/idle_measure.sh [--seconds S] [--page main|ingame] [--runs N] [--shots DIR]
#   PASTURA_BUILD names the Release build (default build/release).
#   Needs Xvfb, openbox and xdotool. Exits 1 when a run wakes more than
#   5 times a second or uses more than 0.1 % of a core.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${PASTURA_BUILD:-$root/build/release}")
display=:22
seconds=20
page=main
runs=1
shots="" # --shots DIR: a screenshot of the page measured
max_wakeups=5
max_cpu_permille=1 # 0.1 % of a core

while [[ $# -gt 0 ]]; do
  case $1 in
  --seconds) seconds=$2; shift 2 ;;
  --page) page=$2; shift 2 ;;
  --runs) runs=$2; shift 2 ;;
  --shots) shots=$(realpath "$2"); shift 2 ;;
  *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

export DISPLAY=$display
work=$(mktemp -d /tmp/idle_measure.XXXXXX)
started=() # every process this script started, ended by its id alone
cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null || true; done
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do wait "${started[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -e /tmp/.X11-unix/X${display#:} ]]; then
  echo "display $display is in use; stop what runs there first" >&2
  exit 1
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
started+=($!)
for ((i = 0; i < 50; i++)); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
started+=($!)
sleep 1

# The context switches of every thread of PID, summed.
switches() {
  local pid=$1 total=0 f n
  for f in /proc/"$pid"/task/*/status; do
    while read -r key n; do
      [[ $key == voluntary_ctxt_switches: || $key == nonvoluntary_ctxt_switches: ]] &&
        total=$((total + n))
    done <"$f" 2>/dev/null || true
  done
  echo "$total"
}
# utime + stime of PID, in clock ticks.
cputicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

status=0
for ((run = 1; run <= runs; run++)); do
  dir=$work/run$run
  mkdir -p "$dir/config" "$dir/home"
  cp -r "$root/data" "$dir/"
  (
    cd "$dir"
    exec env XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" PASTURA_NO_BROADCAST=1 \
      "$build/pastura3" -window -ignore >"$dir/stdout.log" 2>"$dir/stderr.log"
  ) &
  pid=$!
  started+=("$pid")
  w=""
  for ((i = 0; i < 100; i++)); do
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Pastura 3$' 2>/dev/null |
      head -1 || true)
    [[ -n $w ]] && break
    sleep 0.1
  done
  [[ -n $w ]] || { echo "the game shows no window" >&2; exit 1; }
  sleep 3
  if [[ $page == ingame ]]; then
    # The main menu opens on "Start new game"; the new-game page opens on
    # the first player's name, and Enter there is "Done".
    xdotool windowactivate --sync "$w" key Return
    sleep 1
    xdotool type --delay 50 Idle
    xdotool key Return
    sleep 2
  fi
  # Settled: the start-up's one-off work is over.
  sleep 3
  [[ -n $shots ]] && import -window root "$shots/idle-$page-$run.png"
  hz=$(getconf CLK_TCK)
  s0=$(switches "$pid")
  c0=$(cputicks "$pid")
  sleep "$seconds"
  s1=$(switches "$pid")
  c1=$(cputicks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  wakeups=$(awk -v a="$s0" -v b="$s1" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) / s }')
  cpu=$(awk -v a="$c0" -v b="$c1" -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "%.3f", 100 * (b - a) / hz / s }')
  echo "run $run, $page page, ${seconds} s: $wakeups wakeups/s, $cpu % of a core"
  if awk -v w="$wakeups" -v c="$cpu" -v mw="$max_wakeups" -v mc="$max_cpu_permille" \
    'BEGIN { exit !(w > mw || c * 10 > mc) }'; then
    status=1
  fi
done
exit $status
