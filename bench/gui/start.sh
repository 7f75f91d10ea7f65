#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's start against a bare Qt Widgets window (menu bar, toolbar,
# text area, status bar) under Xvfb with a window manager: time from launch
# until the window is viewable, and peak resident memory one second after
# launch. Runs alternate; medians of N (5).
#
#   bench/gui/start.sh [BUILD_DIR] [N]
#
# Needs xvfb-run and openbox (scripts/install-deps.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
n=${2:-5}
if [ -z "${START_OKNA_W_X:-}" ]; then
  exec env START_OKNA_W_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$n"
fi
openbox > /dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

mediana() { sort -n | awk '{ a[NR] = $0 } END { print a[int((NR + 1) / 2)] }'; }
# The settings of the build folder stay as they are: the program is ended
# by a signal and saves nothing.
program=("$build/app/klatwomat")
gole=("$build/bench/gole_okno")
"$build/bench/start_okna" "${program[@]}" > /dev/null  # caches warm
"$build/bench/start_okna" "${gole[@]}" > /dev/null
ours=() bare=()
for _ in $(seq "$n"); do
  ours+=("$("$build/bench/start_okna" "${program[@]}")")
  bare+=("$("$build/bench/start_okna" "${gole[@]}")")
done
kolumna() { local k=$1; shift; printf '%s\n' "$@" | cut -d' ' -f"$k" | mediana; }
oms=$(kolumna 1 "${ours[@]}") okib=$(kolumna 2 "${ours[@]}") ocpu=$(kolumna 3 "${ours[@]}")
bms=$(kolumna 1 "${bare[@]}") bkib=$(kolumna 2 "${bare[@]}") bcpu=$(kolumna 3 "${bare[@]}")
echo "start, medians of $n ($(uptime | sed 's/.*load/load/'))"
awk -v a="$oms" -v b="$bms" -v c="$okib" -v d="$bkib" -v e="$ocpu" -v f="$bcpu" 'BEGIN {
  printf "klatwomat     viewable after %6.1f ms (%5.1f ms CPU), peak %5.1f MiB\n", a, e, c / 1024
  printf "bare window   viewable after %6.1f ms (%5.1f ms CPU), peak %5.1f MiB\n", b, f, d / 1024
  printf "ratio         start %.2fx (CPU %.2fx), memory %.2fx\n", a / b, e / f, c / d }'
