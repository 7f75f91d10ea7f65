#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints which folder includes which (settings/qt counts as a folder of its
# own; tests and benchmarks are left out) and fails when folders include each
# other in a circle, or when files do: a header and its .cpp count as one
# file, so two files whose headers or sources include each other's headers
# are a circle too.
set -e
cd "$(dirname "$0")/.."
includes=$(git ls-files --cached --others --exclude-standard '*.h' '*.cpp' '*.h.in' | grep -v '^tests/\|^bench/' | while read -r file; do
  grep -o '^#include "[^"]*"' "$file" | sed 's/^#include "//; s/"$//' | while read -r header; do
    echo "$file $header"
  done
done)

folders=$(echo "$includes" | while read -r file header; do
  from=$(dirname "$file")
  to=$(dirname "$header")
  [ "$to" = . ] || [ "$to" = "$from" ] || echo "$from $to"
done | sort -u)
files=$(echo "$includes" | sed 's/\.\(h\|cpp\|h\.in\) / /; s/\.\(h\|cpp\|h\.in\)$//' | awk '$1 != $2' | sort -u)

echo "$folders"
status=0
# tsort names every member of a circle on stderr.
for graph in folders files; do
  edges=$(eval echo \"\$$graph\")
  if echo "$edges" | tsort 2>&1 >/dev/null | grep -q .; then
    echo "$graph include each other in a circle:" >&2
    echo "$edges" | tsort 2>&1 >/dev/null | sed "s/^tsort: //" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "no circle"
exit "$status"
