#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as `make package` does, into a temporary folder,
# and checks it as a distribution would: lintian reports no error and no
# warning, and the package holds the manual pages, the copyright, the
# changelog and the bash completion, which bash loads from where it is.
# Usage: lintian_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in lintian cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh)"; exit 77; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(find "$tmp/out" -maxdepth 1 -name 'klatwomat_*.deb')
[ -f "$deb" ] || fail "no package in $tmp/out"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for f in ./usr/share/man/man1/klatwomat.1.gz ./usr/share/man/man1/klatwomat-cli.1.gz \
         ./usr/share/doc/klatwomat/copyright ./usr/share/doc/klatwomat/changelog.gz \
         ./usr/share/bash-completion/completions/klatwomat-cli; do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in hunspell-pl qt6-translations-l10n; do
  grep -qw -- "$p" <<<"$recommends" || fail "the package does not recommend $p: $recommends"
done

# The shell as a user has it: bash-completion finds the file by the command's name.
dpkg-deb -x "$deb" "$tmp/root"
if [ -f /usr/share/bash-completion/bash_completion ]; then
  got=$(BASH_COMPLETION_USER_DIR=/nonexistent XDG_DATA_DIRS="$tmp/root/usr/share" bash --norc -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion klatwomat-cli && complete -p klatwomat-cli')
  [ "$got" = "complete -F _klatwomat_cli klatwomat-cli" ] || fail "bash-completion does not load it: $got"
fi

# Informational tags are fine; an error or a warning is not.
report=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
echo "$report"
if grep -Eq '^[EW]: ' <<<"$report"; then fail "lintian: errors or warnings above"; fi
echo "lintian passes the package"
