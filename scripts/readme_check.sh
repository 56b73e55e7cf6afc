#!/usr/bin/env bash
# README.md opens with its title, and its prose says nothing twice: no run of
# six words (outside code, punctuation aside) comes back later in the file.
set -euo pipefail
readme=${1:-$(dirname "$0")/../README.md}
first=$(head -1 "$readme")
if [[ $first != "# "* ]]; then
  echo "$readme: the first line is not the title: $first" >&2
  exit 1
fi
awk '
  /^```/ { code = !code; next }
  code || /^    / { next }
  { for (i = 1; i <= NF; i++) { w = $i; gsub(/[.,;:()]+$/, "", w); words[++n] = w; lineof[n] = NR } }
  END {
    bad = 0
    for (i = 1; i + 5 <= n; i++) {
      run = words[i]
      for (k = 1; k < 6; k++) run = run " " words[i + k]
      if (run in seen) { printf "line %d repeats line %d: %s\n", lineof[i], seen[run], run; bad = 1 }
      else seen[run] = lineof[i]
    }
    exit bad
  }' "$readme" >&2
