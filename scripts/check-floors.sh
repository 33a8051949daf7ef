#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Floors point one way: a folder of src/ may include only itself and the
# folders below it. Prints every include that points up or sideways and
# fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders it may include besides itself
declare -A allowed=(
  [core]=""
  [input]="core"
  [narrator]="core"
  [store]="core"
  [classroom]="core store"
  [exercisefiles]="core"
  [ui]="core"
  [drills]="core input store exercisefiles"
  [lessons]="core input narrator store exercisefiles ui"
  [practice]="core input narrator store exercisefiles ui"
  [game]="core input narrator store exercisefiles ui"
  [progress]="core input narrator store classroom exercisefiles drills ui"
  [course]="core input narrator store exercisefiles drills ui"
  [app]="core input narrator store classroom exercisefiles ui drills lessons practice game progress course"
)

bad=0
for dir in src/*/; do
  floor=$(basename "$dir")
  if [[ ! -v allowed[$floor] ]]; then
    echo "src/$floor: a folder with no place among the floors (add it to scripts/check-floors.sh and ARCHITECTURE.md)"
    bad=1
    continue
  fi
  while IFS= read -r hit; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    [ "$target" = "$floor" ] && continue
    case " ${allowed[$floor]} " in *" $target "*) continue ;; esac
    echo "$hit  <- src/$floor may not include $target/"
    bad=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$dir" || true)
done
if [ "$bad" -ne 0 ]; then
  echo "floors: FAILED"
  exit 1
fi
echo "floors: every include points down"
