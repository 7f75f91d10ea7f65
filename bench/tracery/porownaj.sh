#!/usr/bin/env bash
# klatwomat-cli against tracery-grammar on the shipped word lists, side by
# side in one run: the medians of 5 runs each of wall time and peak memory.
#
#   bench/tracery/porownaj.sh [BUILD_DIR] [N] [TRACERY_DIR]
#
# TRACERY_DIR holds node_modules/tracery-grammar, installed OUTSIDE the
# repository: mkdir -p $HOME/scratch-tracery && cd $HOME/scratch-tracery &&
# npm install tracery-grammar@2.8
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-$repo/build}
n=${2:-10000}
tracery=${3:-$HOME/scratch-tracery}
export NODE_PATH="$tracery/node_modules"
czas=$(mktemp)
trap 'rm -f "$czas"' EXIT

# Runs the command 5 times, alternating with the other; prints "s KiB" lines.
zmierz() {
  /usr/bin/time -v -o "$czas" "$@" > /dev/null
  awk -F': ' '/Elapsed \(wall clock\)/ { split($2, t, ":"); s = t[1] * 60 + t[2] }
              /Maximum resident set size/ { kib = $2 }
              END { print s, kib }' "$czas"
}
mediana() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }

ours=() theirs=()
for i in 1 2 3 4 5; do
  ours+=("$(zmierz "$build/app/klatwomat-cli" zdania "$n" --ziarno "$i")")
  theirs+=("$(zmierz node "$here/zdania.js" "$repo/data/Texty" "$n")")
done
podsumuj() {
  local name=$1; shift
  local s kib
  s=$(printf '%s\n' "$@" | cut -d' ' -f1 | mediana)
  kib=$(printf '%s\n' "$@" | cut -d' ' -f2 | mediana)
  printf '%-22s %6.2f s  %6.1f MiB\n' "$name" "$s" "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')"
}
echo "zdania $n, medians of 5 ($(uptime | sed 's/.*load/load/'))"
podsumuj "klatwomat-cli" "${ours[@]}"
podsumuj "tracery-grammar $(node -p "require('tracery-grammar/package.json').version")" "${theirs[@]}"
