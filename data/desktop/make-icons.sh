#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-creates the PNG pictures of the program's icon from klatwomat.svg, for
# menus and windows where no SVG renderer is at hand (needs rsvg-convert,
# Debian package librsvg2-bin).
set -e
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  mkdir -p "icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" klatwomat.svg -o "icons/${size}x${size}/klatwomat.png"
done
