#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line front end with oversized word lists, in a scratch program
# folder made from the shipped lists:
#   lista100mb  Neutrealne/Skad.txt grown to 100 MB (its entries repeated):
#               time and peak memory of "zdania 5" and "zdania 100", against
#               "sort -u" of the same file (the goal: no slower, and at most
#               three times the file's size in memory), and of "sprawdz"
#   wpis1mb / wpis10mb  every list one line of 1 MB / 10 MB: time of "zdania 1"
#
#   bench/duze_listy.sh [BUILD_DIR...]   (each build dir in turn, same folders)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("$repo/build")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/lista100mb"
cp -r "$repo/data/Texty" "$tmp/lista100mb/"
skad="$tmp/lista100mb/Texty/Neutrealne/Skad.txt"
blok=$(cat "$repo/data/Texty/Neutrealne/Skad.txt")
: > "$skad"
while [ "$(stat -c %s "$skad")" -lt $((100 << 20)) ]; do
  for i in $(seq 200); do printf '%s\r\n' "$blok"; done >> "$skad"
done

for mb in 1 10; do
  d="$tmp/wpis${mb}mb"
  cp -r "$repo/data/Texty" "$d"
  mkdir -p "$d/../x" && mv "$d" "$d.tmp" && mkdir -p "$d" && mv "$d.tmp" "$d/Texty"
  head -c $((mb << 20)) /dev/zero | tr '\0' 'a' > "$tmp/linia"
  for f in "$d"/Texty/*/*.txt; do cp "$tmp/linia" "$f"; done
done

/usr/bin/time -f "sort -u of the 100 MB list: %e s, %M KiB" sort -u "$skad" > /dev/null
echo "the 100 MB list: $(($(stat -c %s "$skad") >> 10)) KiB"
for b in "${builds[@]}"; do
  /usr/bin/time -f "$b lista100mb sprawdz: %e s, %M KiB" "$b/app/klatwomat-cli" sprawdz \
    --katalog "$tmp/lista100mb" > /dev/null || true
  for c in "lista100mb zdania 5" "lista100mb zdania 100" "wpis1mb zdania 1" "wpis10mb zdania 1"; do
    set -- $c
    /usr/bin/time -f "$b $1 $2 $3: %e s, %M KiB" "$b/app/klatwomat-cli" "$2" "$3" --ziarno 1 \
      --katalog "$tmp/$1" > /dev/null
  done
done
