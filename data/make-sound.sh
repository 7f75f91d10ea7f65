#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Re-creates sound.wav: a soft two-note chime (E6 then A6, each with a quiet
# octave overtone) with a quick fade; 16-bit PCM, mono, 44.1 kHz, about 0.4 s.
set -e
cd "$(dirname "$0")"
tmp=$(mktemp -d)
sox -n -r 44100 -b 16 -c 2 "$tmp/a.wav" synth 0.18 sine 1318.5 sine 2637 remix 1v0.8,2v0.2 fade q 0.005 0.18 0.14
sox -n -r 44100 -b 16 -c 2 "$tmp/b.wav" synth 0.24 sine 1760 sine 3520 remix 1v0.8,2v0.2 fade q 0.005 0.24 0.2
sox "$tmp/a.wav" "$tmp/b.wav" -r 44100 -b 16 -c 1 -e signed-integer sound.wav gain -n -6
rm -rf "$tmp"
