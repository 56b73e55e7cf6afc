#!/usr/bin/env bash
# Measures the Release game's own CPU and memory in a network game, against
# the same game played at one table. Under Xvfb on display :21 with openbox
# (1920 x 1080) it starts two games with -window, each in a scratch folder
# of its own with a copy of data/, its own XDG_CONFIG_HOME and HOME: a host
# (seat 1 here, seat 2 open, seat 3 the computer) and a joiner who takes
# seat 2 at 127.0.0.1. They play HEATS heats, the joiner betting on its own
# screen. Then one game alone plays the same heats hot-seat (two humans and
# the computer). Every 0.5 s it reads each game's CPU (utime + stime in
# /proc/PID/stat) and resident memory (VmRSS; VmHWM at the end) and writes
# the medians of each phase (lobby idle, bet page idle, race, results) and
# screenshots of each phase.
#
# Usage: scripts/net_measure.sh [--runs N] [--heats H] [--seed S] [--hold SECONDS] [--out DIR]
#   PASTURA_BUILD names the Release build (default build/release; built here
#   when missing). Needs Xvfb, openbox, xdotool, xclip and ImageMagick.
#
# Nothing leaves this machine: both games run with PASTURA_NO_BROADCAST=1
# (no search of the local network) and the joiner types 127.0.0.1. The room
# code is read from the host's lobby the way a player would take it: a
# double click on the code selects it, and X's primary selection holds it
# (xclip reads it back). Every wait is bounded. It takes a few minutes a run
# and is never run by the test command (it needs a display).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${PASTURA_BUILD:-$root/build/release}
display=:21
runs=3
heats=2
seed=7
out=$root/build/shots-measure
port=47419
hold=10 # seconds each idle phase is measured

while [[ $# -gt 0 ]]; do
  case $1 in
  --runs) runs=$2; shift 2 ;;
  --heats) heats=$2; shift 2 ;;
  --seed) seed=$2; shift 2 ;;
  --out) out=$2; shift 2 ;;
  --hold) hold=$2; shift 2 ;;
  *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

export DISPLAY=$display
work=$(mktemp -d /tmp/net_measure.XXXXXX)
started=() # every process this script started, ended by its id alone
log() { printf '[%s] %s\n' "$(date +%T)" "$*" >&2; }
fail() {
  log "FAILED: $*"
  shot "failed-$(date +%H%M%S)" || log "no screenshot"
  local name
  for name in "${!pid_of[@]}"; do
    if kill -0 "${pid_of[$name]}" 2>/dev/null; then log "$name is running"; else log "$name has ended"; fi
    cp "$work/$name/stderr.log" "$out/failed-$name-stderr.log" 2>/dev/null || true
  done
  exit 1
}

cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" 2>/dev/null || true
  done
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    wait "${started[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# --- the display ----------------------------------------------------------

StartDisplay() {
  if [[ -e /tmp/.X11-unix/X${display#:} ]]; then
    echo "display $display is in use; stop what runs there first" >&2
    exit 1
  fi
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  started+=($!)
  local i
  for ((i = 0; i < 50; i++)); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
  openbox >"$work/openbox.log" 2>&1 &
  started+=($!)
  sleep 1
}

shot() { import -window root "$out/$1.png"; }

# --- one game --------------------------------------------------------------

declare -A pid_of win_of

# StartGame NAME X: a game in a folder of its own, its window at X, 40.
StartGame() {
  local name=$1 x=$2 dir=$work/$1
  rm -rf "$dir"
  mkdir -p "$dir/config/pastura3" "$dir/home"
  cp -r "$root/data" "$dir/"
  # A new player's settings, with the room on a port of this script's own.
  printf '[network]\nport=%s\n' "$port" >"$dir/config/pastura3/pastura3.conf"
  (
    cd "$dir"
    exec env XDG_CONFIG_HOME="$dir/config" HOME="$dir/home" PASTURA_NO_BROADCAST=1 \
      SDL_AUDIODRIVER=dummy "$build/pastura3" -window -ignore -seed "$seed" \
      >"$dir/stdout.log" 2>"$dir/stderr.log"
  ) &
  local pid=$!
  started+=("$pid")
  pid_of[$name]=$pid
  local w="" i
  for ((i = 0; i < 100; i++)); do
    w=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Pastura 3$' 2>/dev/null |
      head -1 || true)
    [[ -n $w ]] && break
    sleep 0.1
  done
  [[ -n $w ]] || fail "the $name game shows no window"
  win_of[$name]=$w
  xdotool windowmove --sync "$w" "$x" 40
  sleep 1
}

StopGame() {
  local pid=${pid_of[$1]}
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Click NAME X Y: a click at a point of the game's 800 x 600 content (the
# window shows it unscaled), then a moment for the game to answer.
# The race window is a window of its own at the same place: the game's
# window is whichever of its windows is shown.
# A window handed over is shown again under a new id: look for it a while.
Win() {
  local w="" i
  for ((i = 0; i < 50 && ${#w} == 0; i++)); do
    w=$(xdotool search --all --onlyvisible --pid "${pid_of[$1]}" --name '^Pastura 3$' \
      2>/dev/null | head -1 || true)
    [[ -n $w ]] || sleep 0.1
  done
  [[ -n $w ]] || fail "the $1 game shows no window"
  echo "$w"
}
Click() {
  xdotool mousemove --window "$(Win "$1")" "$2" "$3" click 1
  sleep "${4:-0.6}"
}
DoubleClick() {
  xdotool mousemove --window "$(Win "$1")" "$2" "$3" click --repeat 2 --delay 80 1
  sleep 0.6
}
# TypeInto NAME X Y TEXT: clicks a field, clears it and types.
TypeInto() {
  xdotool windowactivate --sync "$(Win "$1")" >/dev/null 2>&1 || true
  Click "$1" "$2" "$3" 0.3
  xdotool key ctrl+a BackSpace
  xdotool type --delay 40 "$4"
  sleep 0.3
}

# Pixel NAME X Y: the colour (R G B) at a point of the game's content.
Pixel() {
  local x y
  read -r x y < <(xwininfo -id "$(Win "$1")" |
    awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
  x=$((x + $2))
  y=$((y + $3))
  import -window root -depth 8 -crop "1x1+$x+$y" txt:- 2>/dev/null | tail -1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
# What is on a game's screen, told by a pixel of each thing that can be:
# the event window's brown frame, the message dialog's "Ok" (its teal face
# where the bet page's grid is dark), the race window's "Done" (teal where
# the grass is while the cows run), the game menu's "Start new race".
Teal() {
  local r g b
  read -r r g b < <(Pixel "$1" "$2" "$3")
  ((r < 40 && g > 120 && b > 120))
}
EventUp() {
  local r g b
  read -r r g b < <(Pixel "$1" 106 300)
  ((r > 70 && r > g && g > b && r - b > 30))
}
DialogUp() { Teal "$1" 470 330; }
RaceOver() { Teal "$1" 715 540; }
MenuUp() { Teal "$1" 40 350; }

# Answers whatever the game shows over its page: an offer's last (most
# cautious) answer, the result or news "OK", a message's "Ok". Returns once
# nothing has been shown for two looks in a row, or after 20 looks.
Settle() {
  local i calm=0
  for ((i = 0; i < 20 && calm < 2; i++)); do
    if EventUp "$1"; then
      Click "$1" 400 500 1
      calm=0
    elif DialogUp "$1"; then
      Click "$1" 502 323 1
      calm=0
    else
      calm=$((calm + 1))
      sleep 0.5
    fi
  done
}

# --- sampling ----------------------------------------------------------------

# Sample NAME...: every 0.5 s one line per game: time, phase, name, CPU ticks,
# VmRSS in kB. The phase is whatever the driver last wrote to $work/phase.
Sample() {
  local file=$work/samples.txt
  while :; do
    local now phase name
    now=$(date +%s.%N)
    phase=$(cat "$work/phase" 2>/dev/null || echo none)
    for name in "$@"; do
      local pid=${pid_of[$name]} stat rss
      stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
      # Fields after the command's closing parenthesis: utime is the 12th, stime the 13th.
      stat=${stat##*) }
      read -r -a f <<<"$stat"
      rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
      echo "$now $phase $name $((f[11] + f[12])) $rss" >>"$file"
    done
    sleep 0.5
  done
}
Phase() { echo "$1" >"$work/phase"; }
Hwm() { awk '/^VmHWM:/ {print $2}' "/proc/${pid_of[$1]}/status"; }
# The game's own memory, without the shared libraries' code: Private_Dirty.
Private() { awk '/^Private_Dirty:/ {print $2}' "/proc/${pid_of[$1]}/smaps_rollup"; }

# --- the game's screens (points of the 800 x 600 content) --------------------

# NewGame NAME: seat 1 "Zoe" here, seat 2 a human, seat 3 the computer (as
# a new player's page has it), seats 4 to 10 nobody.
NewGame() {
  local i
  TypeInto "$1" 260 87 Zoe
  Click "$1" 432 134
  for ((i = 3; i <= 9; i++)); do Click "$1" 624 $((90 + 44 * i)) 0.3; done
}

# Bet NAME COW: a Win bet of 500 on COW, then "Done".
Bet() {
  Click "$1" 313 109
  TypeInto "$1" 598 60 "$2"
  TypeInto "$1" 622 93 500
  Click "$1" 725 60
  Click "$1" 710 438 1.5
}

# Hold PHASE SHOT: the phase is measured for $hold seconds with nobody acting,
# then each screen is taken.
Hold() {
  Phase "$1"
  sleep "$hold"
  Phase none
  shot "$2"
}

# Race TAG HEAT GAME...: the table's "Ok" under the bets starts the race on
# every screen of a network game (at one table the race window's "Start"
# does); it is measured while the cows run, then "Done" on each screen.
Race() {
  local tag=$1 heat=$2 i
  shift 2
  Click "$1" 400 545 0
  if [[ $tag == *local ]]; then
    # At one table the player starts the race with the window's "Start".
    sleep 2
    Click "$1" 397 536 0
    sleep 4
  else
    sleep 6
  fi
  Phase "race.h$heat"
  sleep 8
  Phase none
  shot "$tag-h$heat-race-running"
  for ((i = 0; i < 120; i++)); do
    local over=1 g
    for g in "$@"; do RaceOver "$g" || over=0; done
    ((over)) && break
    sleep 0.5
  done
  ((i < 120)) || fail "the race did not finish within a minute"
  shot "$tag-h$heat-race-finish"
  for g in "$@"; do Click "$g" 741 537 1; done
  sleep 1
}

# AfterResults GAME...: the table's "OK" on the results, then the news on
# every screen, until each is at the game menu.
AfterResults() {
  local i g
  Click "$1" 331 409 1.5
  for ((i = 0; i < 20; i++)); do
    local all=1
    for g in "$@"; do
      Settle "$g"
      MenuUp "$g" || all=0
    done
    ((all)) && return
  done
  fail "the game menu did not come back after the results"
}

# --- the two sessions ----------------------------------------------------------

NetworkSession() {
  local tag=run$1-net heat code
  StartGame host 40
  StartGame join 1080
  Sample host join &
  local sampler=$!
  started+=("$sampler")

  Click host 400 131 # "Host network game"
  Click host 289 430 1 # "Next": the room is held on this computer
  NewGame host
  Click host 334 131 # seat 2 "open"
  shot "$tag-newgame"
  Click host 610 553 2 # "Done": the lobby
  # The room code, taken as a player would: a double click selects it in the
  # lobby and X's primary selection holds it.
  DoubleClick host 281 119
  code=$(xclip -o -selection primary 2>/dev/null || true)
  [[ $code =~ ^[A-Z]{6}$ ]] || fail "no room code in the lobby (got '$code')"
  log "room $code"

  Click join 400 168 # "Join network game"
  TypeInto join 462 128 "127.0.0.1:$port"
  TypeInto join 370 162 "$code"
  Click join 289 505 2 # "Connect"
  Click join 300 223   # seat 2
  Hold lobby "$tag-lobby"
  Click join 254 505 2 # "Take seat"
  Click host 289 505 2 # "Start the game"
  shot "$tag-menu"

  for ((heat = 1; heat <= heats; heat++)); do
    Click host 262 345 2 # "Start new race"
    Settle host
    Settle join
    Hold "bet.h$heat" "$tag-h$heat-bet-host-turn"
    Bet host 1
    Settle join
    Hold "bet_other.h$heat" "$tag-h$heat-bet-joiner-turn"
    Bet join 2
    Settle host
    Settle join
    shot "$tag-h$heat-conditions"
    Race "$tag" "$heat" host join
    Hold "results.h$heat" "$tag-h$heat-results"
    AfterResults host join
  done
  echo "host $(Hwm host) $(Private host)" >>"$work/hwm.txt"
  echo "join $(Hwm join) $(Private join)" >>"$work/hwm.txt"
  kill "$sampler"
  StopGame join
  StopGame host
}

LocalSession() {
  local tag=run$1-local heat
  StartGame local 40
  Sample local &
  local sampler=$!
  started+=("$sampler")

  Click local 400 94 # "Start new game"
  NewGame local
  Hold lobby "$tag-newgame"
  Click local 610 553 2 # "Done"
  MenuUp local || fail "no game menu after the new game"

  for ((heat = 1; heat <= heats; heat++)); do
    Click local 262 345 2
    Settle local
    Hold "bet.h$heat" "$tag-h$heat-bet-zoe"
    Bet local 1
    Settle local
    Hold "bet_other.h$heat" "$tag-h$heat-bet-rorid"
    Bet local 2
    Settle local
    shot "$tag-h$heat-conditions"
    Race "$tag" "$heat" local
    Hold "results.h$heat" "$tag-h$heat-results"
    AfterResults local
  done
  echo "local $(Hwm local) $(Private local)" >>"$work/hwm.txt"
  kill "$sampler"
  StopGame local
}

# --- the report ------------------------------------------------------------------

# Summary SAMPLES HWM: per game and phase, the medians over every time the
# phase was held (each heat of each run) of the CPU (percent of one core)
# and of the resident memory; the peak resident memory of each game.
Summary() {
  local tck
  tck=$(getconf CLK_TCK)
  awk -v tck="$tck" '
    function median(list, n,   a, i, j, t) {
      n = split(list, a, " ")
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] + 0 > t + 0; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    # samples: run time phase game ticks rss
    FILENAME == ARGV[1] {
      key = $1 " " $4
      if ($3 != "none" && last_phase[key] == $3) {
        seg = $1 " " $4 " " $3
        dt[seg] += $2 - last_t[key]; dticks[seg] += $5 - last_ticks[key]
        rss[seg] = rss[seg] " " $6
      }
      last_phase[key] = $3; last_t[key] = $2; last_ticks[key] = $5
      next
    }
    { hwm[$2] = hwm[$2] " " $3; if (NF > 3) private[$2] = private[$2] " " $4 }
    END {
      for (seg in dt) {
        split(seg, s, " "); p = s[3]; sub(/\.h[0-9]+$/, "", p)
        k = s[2] " " p
        cpu[k] = cpu[k] " " sprintf("%.2f", 100 * dticks[seg] / tck / dt[seg])
        mem[k] = mem[k] " " median(rss[seg]) / 1024
        growth[s[2] " " s[3]] = growth[s[2] " " s[3]] " " median(rss[seg]) / 1024
        n[k]++
      }
      printf "%-6s %-10s %6s %9s %8s   %s\n", "game", "phase", "held", "CPU %", "RSS MB", "CPU % of each hold"
      split("host join local", games, " "); split("lobby bet bet_other race results", phases, " ")
      for (g = 1; g <= 3; g++) for (q = 1; q <= 5; q++) {
        k = games[g] " " phases[q]
        if (!(k in n)) continue
        printf "%-6s %-10s %6d %9.2f %8.1f  %s\n", games[g], phases[q], n[k], median(cpu[k]), median(mem[k]), cpu[k]
      }
      printf "\nresident memory (MB) at the results of each heat, medians over the runs:\n"
      for (g = 1; g <= 3; g++) {
        line = ""
        for (h = 1; h <= 50; h++) {
          k = games[g] " results.h" h
          if (!(k in growth)) break
          line = line sprintf(" h%d %.1f", h, median(growth[k]))
        }
        if (line != "") printf "%-6s%s\n", games[g], line
      }
      printf "\npeak resident memory (VmHWM, MB), median over the runs:\n"
      for (g = 1; g <= 3; g++) if (games[g] in hwm) {
        list = ""; m = split(hwm[games[g]], v, " "); for (i = 1; i <= m; i++) list = list " " v[i] / 1024
        printf "%-6s %.1f  (%s )\n", games[g], median(list), list
      }
      printf "\nprivate memory at the last results (Private_Dirty, MB), median over the runs:\n"
      for (g = 1; g <= 3; g++) if (games[g] in private) {
        list = ""; m = split(private[games[g]], v, " "); for (i = 1; i <= m; i++) list = list " " v[i] / 1024
        printf "%-6s %.1f  (%s )\n", games[g], median(list), list
      }
    }' "$1" "$2"
}

main() {
  [[ -x $build/pastura3 ]] || {
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    nice -n 10 cmake --build "$build" -j 2 --target pastura3
  }
  mkdir -p "$out"
  : >"$out/samples.txt"
  : >"$out/hwm.txt"
  : >"$out/load.txt"
  StartDisplay
  local run
  for ((run = 1; run <= runs; run++)); do
    log "run $run: network game"
    : >"$work/samples.txt"
    : >"$work/hwm.txt"
    echo "run $run net start $(cat /proc/loadavg)" >>"$out/load.txt"
    NetworkSession "$run"
    echo "run $run net end $(cat /proc/loadavg)" >>"$out/load.txt"
    log "run $run: local game"
    LocalSession "$run"
    echo "run $run local end $(cat /proc/loadavg)" >>"$out/load.txt"
    sed "s/^/$run /" "$work/samples.txt" >>"$out/samples.txt"
    sed "s/^/$run /" "$work/hwm.txt" >>"$out/hwm.txt"
  done
  Summary "$out/samples.txt" "$out/hwm.txt" | tee "$out/summary.txt"
  echo
  cat "$out/load.txt"
}

main "$@"
