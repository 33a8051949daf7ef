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
for name in clang-format clang-format-14 clang-format-15 clang-format-16; do
  if command -v "$name" >/dev/null; then format=$name; break; fi
done
if [ -z "$format" ]; then
  echo "format.sh: clang-format is not installed" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- src tests fuzz bench tools | grep -E '\.(cpp|h)$')
if [ "${1:-}" = "--check" ]; then
  unformatted=0
  for f in "${files[@]}"; do
    if ! "$format" --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      unformatted=1
    fi
  done
  exit "$unformatted"
fi
"$format" --style=file -i "${files[@]}"
