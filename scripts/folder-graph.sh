#!/bin/sh
# Prints which folder includes which (settings/qt counts as a folder of its
# own; tests and benchmarks are left out) and fails when folders include each
# other in a circle.
set -e
cd "$(dirname "$0")/.."
edges=$(git ls-files --cached --others --exclude-standard '*.h' '*.cpp' '*.h.in' | grep -v '^tests/\|^bench/' | while read -r file; do
  from=$(dirname "$file")
  grep -o '^#include "[^"]*"' "$file" | sed 's/^#include "//; s/"$//' | while read -r header; do
    to=$(dirname "$header")
    [ "$to" = . ] || [ "$to" = "$from" ] || echo "$from $to"
  done
done | sort -u)
echo "$edges"
# tsort names every folder of a circle on stderr.
if echo "$edges" | tsort 2>&1 >/dev/null | grep -q .; then
  echo "circle:" >&2
  echo "$edges" | tsort 2>&1 >/dev/null >&2
  exit 1
fi
echo "no circle"
