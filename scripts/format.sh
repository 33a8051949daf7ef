#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Lays out the C++ sources of src/ tests/ fuzz/ bench/ tools/ by the root's
# .clang-format (clang-format 14 or later).
#   scripts/format.sh           formats the files in place
#   scripts/format.sh --check   changes nothing; lists the files that would
#                               change and fails when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
format=""
# Version 14 first: the layout was made with it, and later versions move a
# few things.
for name in clang-format-14 clang-format clang-format-15 clang-format-16; do
  if command -v "$name" >/dev/null; then format=$name; break; fi
done
if [ -z "$format" ]; then
  echo "format.sh: clang-format is not installed" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- src tests fuzz bench tools | grep -E '\.(cpp|h)$')
if [ "${1:-}" = "--check" ]; then
  # One process for every file; each place that would change is reported.
  if ! out=$("$format" --style=file --dry-run --Werror "${files[@]}" 2>&1); then
    grep -oE '^[^:]+\.(cpp|h):' <<<"$out" | sort -u | tr -d ':'
    echo "format.sh: these files are not laid out as .clang-format says; scripts/format.sh lays them out" >&2
    exit 1
  fi
  exit 0
fi
"$format" --style=file -i "${files[@]}"
