#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when clang-format would change any source file
# (the style is .clang-format's; tables fenced with "clang-format off" keep
# their own columns).
set -e
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard '*.h' '*.cpp' | xargs clang-format --dry-run --Werror
echo "formatted"
