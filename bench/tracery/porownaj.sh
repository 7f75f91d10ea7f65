#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# klatwomat-cli against tracery-grammar on the shipped word lists, side by
# side in one run, alternating: the medians of 5 runs each of wall time, CPU
# time (user + system) and peak memory, and the ratios against Tracery at its
# fastest (the faster of one flatten per sentence and one per 100 sentences).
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

# One run: "wall_s cpu_s KiB".
zmierz() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%U %S %M' -o "$czas" "$@" > /dev/null
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" '{ printf "%.4f %.3f %d\n", b - a, $1 + $2, $3 }' "$czas"
}
mediana() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }
kolumna() { local k=$1; shift; printf '%s\n' "$@" | cut -d' ' -f"$k" | mediana; }

ours=() zdanie=() blok=()
for i in 1 2 3 4 5; do
  ours+=("$(zmierz "$build/app/klatwomat-cli" zdania "$n" --ziarno "$i")")
  zdanie+=("$(zmierz node "$here/zdania.js" "$repo/data/Texty" "$n")")
  blok+=("$(zmierz node "$here/zdania.js" "$repo/data/Texty" "$n" blok)")
done
wersja=$(node -p "require('tracery-grammar/package.json').version")
echo "zdania $n, medians of 5 ($(uptime | sed 's/.*load/load/'))"
printf '%-40s %8s %8s %9s\n' "" "wall s" "cpu s" "peak MiB"
wiersz() {
  local name=$1; shift
  printf '%-40s %8.3f %8.3f %9.1f\n' "$name" "$(kolumna 1 "$@")" "$(kolumna 2 "$@")" \
    "$(awk -v k="$(kolumna 3 "$@")" 'BEGIN { print k / 1024 }')"
}
wiersz "klatwomat-cli" "${ours[@]}"
wiersz "tracery-grammar $wersja, flatten per sentence" "${zdanie[@]}"
wiersz "tracery-grammar $wersja, flatten per 100" "${blok[@]}"
awk -v w="$(kolumna 1 "${ours[@]}")" -v c="$(kolumna 2 "${ours[@]}")" -v m="$(kolumna 3 "${ours[@]}")" \
    -v w1="$(kolumna 1 "${zdanie[@]}")" -v c1="$(kolumna 2 "${zdanie[@]}")" -v m1="$(kolumna 3 "${zdanie[@]}")" \
    -v w2="$(kolumna 1 "${blok[@]}")" -v c2="$(kolumna 2 "${blok[@]}")" -v m2="$(kolumna 3 "${blok[@]}")" 'BEGIN {
  if (w2 < w1) { w1 = w2; c1 = c2; m1 = m2 }
  printf "against Tracery at its fastest: wall %.2fx, cpu %.2fx, memory %.2fx\n", w / w1, c / c1, m / m1 }'
