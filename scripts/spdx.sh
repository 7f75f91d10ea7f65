#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence's SPDX line at the top of every source file that lacks it,
# in the comment syntax of the file: after a script's #! line and after an
# XML declaration. With --check, changes nothing and names each file without
# the line (and fails if there is one).
# Usage: scripts/spdx.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && check=true

spdx="SPDX-License-Identifier: GPL-3.0-or-later"

# Tracked and new files when this is a git checkout; otherwise every file
# outside the build folders.
files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path './build*' -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||'
  fi
}

# The comment that carries the line, or nothing for a file that is not
# source or allows no comment (word lists, images, sounds, Markdown).
comment() {
  case $1 in
    *.cpp | *.h | *.h.in | *.js) echo "// $spdx" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.bash.in | .ci/run | Makefile | *.desktop.in | *.dict | \
      .clang-format | .gitignore) echo "# $spdx" ;;
    *.py) echo "# $spdx" ;;
    *.xml.in | *.qrc | *.svg) echo "<!-- $spdx -->" ;;
  esac
}

missing=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  line=$(comment "$file")
  [ -n "$line" ] || continue
  head -n 5 "$file" | grep -q "$spdx" && continue
  if $check; then
    echo "no SPDX line: $file"
    missing=$((missing + 1))
    continue
  fi
  first=$(head -n 1 "$file")
  # The line goes after what must stay first: #! and <?xml ... ?>.
  if [[ $first == '#!'* || $first == '<?xml'* ]]; then
    { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$file.spdx"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
  echo "added: $file"
done < <(files)

if $check && [ "$missing" -gt 0 ]; then
  echo "$missing source files lack the line; scripts/spdx.sh adds it"
  exit 1
fi
exit 0
