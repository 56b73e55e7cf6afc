#!/usr/bin/env bash
# Prints which src/ folders include which, one "from -> to count" a line, and
# then every pair of folders that include each other. Exits 1 when there is
# such a pair: the folders form layers, each including only those below it.
# Usage: scripts/include_graph.sh [source folder, default: src next to this script]
set -euo pipefail
src=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
cd "$src"
edges=$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' --include='*.h' --include='*.cpp' . |
  sed -E 's|^\./([^/]+)/.*#[[:space:]]*include[[:space:]]+"([^/"]+)/$|\1 \2|' |
  awk '$1 != $2 && system("test -d " $2) == 0 { n[$1 " -> " $2]++ } END { for (e in n) print e, n[e] }' |
  sort)
printf '%s\n' "$edges"
echo "cycles:"
cycles=$(printf '%s\n' "$edges" | awk '{ e[$1 " " $3] = 1 } END { for (k in e) { split(k, p, " "); if (p[1] < p[2] && ((p[2] " " p[1]) in e)) print "  " p[1] " <-> " p[2] } }' | sort)
if [ -z "$cycles" ]; then
  echo "  none"
else
  printf '%s\n' "$cycles"
  exit 1
fi
