#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Linearity of klatwomat-cli: `zdania 4N` against four times `zdania N`,
# alternating runs, medians of 5 wall times (and CPU user + system).
#
#   bench/liniowosc.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
n=${2:-10000}
czas=$(mktemp)
trap 'rm -f "$czas"' EXIT
zmierz() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%U %S' -o "$czas" "$build/app/klatwomat-cli" zdania "$1" --ziarno "$2" > /dev/null
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" '{ printf "%.4f %.3f\n", b - a, $1 + $2 }' "$czas"
}
mediana() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }
kolumna() { local k=$1; shift; printf '%s\n' "$@" | cut -d' ' -f"$k" | mediana; }
jeden=() cztery=()
for i in 1 2 3 4 5; do
  jeden+=("$(zmierz "$n" "$i")")
  cztery+=("$(zmierz $((4 * n)) "$i")")
done
echo "medians of 5 ($(uptime | sed 's/.*load/load/'))"
awk -v n="$n" -v w1="$(kolumna 1 "${jeden[@]}")" -v c1="$(kolumna 2 "${jeden[@]}")" \
    -v w4="$(kolumna 1 "${cztery[@]}")" -v c4="$(kolumna 2 "${cztery[@]}")" 'BEGIN {
  printf "zdania %d: %.3f s wall, %.3f s cpu\n", n, w1, c1
  printf "zdania %d: %.3f s wall, %.3f s cpu\n", 4 * n, w4, c4
  printf "ratio to four times: wall %.2fx, cpu %.2fx\n", w4 / (4 * w1), c4 / (4 * c1 > 0 ? 4 * c1 : 1) }'
