#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary folder as the Debian package
# lays it out (prefix /usr), then checks the menu entry and the AppStream
# metadata with the desktop's own validators, and that the installed command
# line finds its word lists from a read-only /usr. Builds nothing.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/install-deps.sh)"; exit 77; }
done

tmp=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
usr=$tmp/root/usr

for f in bin/klatwomat bin/klatwomat-cli share/klatwomat/sound.wav share/klatwomat/Texty/Neutrealne/Masz.txt \
         share/applications/pl.klatwomat.klatwomat.desktop share/metainfo/pl.klatwomat.klatwomat.metainfo.xml \
         share/icons/hicolor/scalable/apps/klatwomat.svg share/icons/hicolor/48x48/apps/klatwomat.png \
         share/icons/hicolor/256x256/apps/klatwomat.png share/man/man1/klatwomat.1.gz share/man/man1/klatwomat-cli.1.gz \
         share/doc/klatwomat/copyright share/doc/klatwomat/changelog.gz share/bash-completion/completions/klatwomat-cli; do
  [ -f "$usr/$f" ] || fail "not installed: /usr/$f"
done
grep -qx 'Exec=/usr/bin/klatwomat' "$usr/share/applications/pl.klatwomat.klatwomat.desktop" ||
  fail "the menu entry does not start /usr/bin/klatwomat"

desktop-file-validate "$usr/share/applications/pl.klatwomat.klatwomat.desktop" || fail "desktop-file-validate"
# Passes only with no issue at all, pedantic ones included.
report=$(appstreamcli validate --pedantic --no-net "$usr/share/metainfo/pl.klatwomat.klatwomat.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $report"
if grep -Eq '^[EWIP]: ' <<<"$report"; then fail "appstreamcli: $report"; fi

# The installed command line on a read-only /usr (when this user may mount).
if mount --bind "$usr" "$usr" 2>/dev/null; then
  mounted=$usr
  mount -o remount,ro,bind "$usr" || fail "cannot make /usr read-only"
fi
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
out=$("$usr/bin/klatwomat-cli" zdania 3 --ziarno 1) || fail "klatwomat-cli zdania 3: $out"
[ -n "$out" ] || fail "klatwomat-cli zdania 3 wrote nothing"
check=$("$usr/bin/klatwomat-cli" sprawdz) || fail "klatwomat-cli sprawdz: $check"
grep -q "Listy słów programu: $usr/share/klatwomat/Texty" <<<"$check" || fail "sprawdz names another folder: $check"
echo "installed layout, menu entry and metadata are valid${mounted:+ (read-only /usr)}"
