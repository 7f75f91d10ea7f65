#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need,
# when any of them is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcanberra-dev libcanberra-pulse
  libhunspell-dev hunspell-pl
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  clang libclang-rt-14-dev clang-format
  dpkg-dev file desktop-file-utils appstream lintian man-db bash-completion
  weston qt6-wayland
  xvfb openbox libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
