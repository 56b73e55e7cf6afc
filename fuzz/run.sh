#!/bin/sh
# Runs every fuzz target for SECONDS each (one per core at a time), starting from seeds written by the
# game's own code and the committed corpus (fuzz/corpus). Exits non-zero as
# soon as a target finds a crash.
#   fuzz/run.sh BUILD_DIR SECONDS
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

targets="registry save_slot name_file picture_header mesh_check mp3_decoder night_record room lan_message"
for target in $targets; do
  mkdir -p "$work/$target"
  if [ -d "$here/corpus/fuzz_$target" ]; then
    cp "$here/corpus/fuzz_$target/"* "$work/$target/" 2>/dev/null || true
  fi
done
mkdir -p "$work/artifacts"
"$bin/make_seeds" "$work/registry" "$work/save_slot" "$work/name_file" "$work/picture_header" \
  "$work/mesh_check" "$work/mp3_decoder"
# A few short inputs too, for the paths that refuse them.
for target in $targets; do
  printf '' >"$work/$target/empty"
  head -c 100 /dev/zero >"$work/$target/zeros"
done

# One target per core at a time: the same time for each, in less wall time.
jobs=$(nproc 2>/dev/null || echo 1)
run_target() {
  target=$1
  time=$seconds
  case $target in
    save_slot) maxlen=40000 ;;
    # The two pre-checks are small and saturate in seconds: a third of the time.
    picture_header) maxlen=4096 time=$(((seconds + 2) / 3)) ;;
    mesh_check) maxlen=20000 time=$(((seconds + 2) / 3)) ;;
    mp3_decoder) maxlen=20000 ;;
    *) maxlen=6400 ;;
  esac
  "$bin/fuzz_$target" -max_total_time="$time" -max_len="$maxlen" \
    -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1 "$work/$target" \
    2>"$work/$target.log"
}

status=0
set -- $targets
while [ $# -gt 0 ]; do
  batch=""
  pids=""
  n=0
  while [ $# -gt 0 ] && [ $n -lt "$jobs" ]; do
    run_target "$1" &
    pids="$pids $!"
    batch="$batch $1"
    n=$((n + 1))
    shift
  done
  i=0
  for pid in $pids; do
    i=$((i + 1))
    target=$(echo $batch | cut -d' ' -f$i)
    if wait "$pid"; then
      echo "== fuzz_$target"
      grep -E '^(stat::number_of_executed_units|#[0-9]+ *DONE)' "$work/$target.log" || true
    else
      tail -n 40 "$work/$target.log" >&2
      echo "fuzz_$target found a crash" >&2
      status=1
    fi
  done
  if [ $status -ne 0 ]; then
    mkdir -p "$build/fuzz-artifacts"
    cp "$work/artifacts/"* "$build/fuzz-artifacts/" 2>/dev/null || true
    echo "inputs kept in $build/fuzz-artifacts" >&2
    break
  fi
done
exit $status
