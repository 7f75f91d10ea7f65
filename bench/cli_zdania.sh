#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sentences per second and peak memory of the command-line front end with the
# shipped word lists: bench/cli_zdania.sh [BUILD_DIR] [N]
set -euo pipefail
build=${1:-build}
n=${2:-10000}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
/usr/bin/time -f '%e %M' -o "$out.time" "$build/app/klatwomat-cli" zdania "$n" --ziarno 1 > "$out"
read -r seconds kib < "$out.time"
rm -f "$out.time"
echo "$n sentences, $(wc -c < "$out") bytes in ${seconds}s: $(awk -v n="$n" -v s="$seconds" 'BEGIN { printf "%.0f", n / (s > 0 ? s : 0.001) }') sentences/s, peak memory ${kib} KiB"
