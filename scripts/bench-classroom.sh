#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The classroom under a lab's load, against a throwaway local PostgreSQL
# server (writing to disk as a real one does): by default 1,000 learners
# each record a sentence every 3 s for a minute through the program's own
# sending code, then the teacher's window opens over a class of 40 learners
# with a million records between them. Prints every record kept once, the time to keep a record (median,
# p99, max) and the window's opening time.
#   scripts/bench-classroom.sh [BUILD_DIR] [LEARNERS] [SECONDS] [INTERVAL_MS] [RECORDS] [CLASS_SIZE]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
LEARNERS=${2:-1000}
SECONDS_RUN=${3:-60}
INTERVAL=${4:-3000}
RECORDS=${5:-1000000}
CLASS_SIZE=${6:-40}
cmake --build "$BUILD" --target kt_classroom_load keytrava_classroom >/dev/null
STATE=$(mktemp -u /tmp/kt-bench-classroom.XXXXXX)
trap 'scripts/pg-test-cluster.sh stop "$STATE"' EXIT
PG_FSYNC=on PG_MAX_CONNECTIONS=$((LEARNERS + 20)) scripts/pg-test-cluster.sh start "$STATE"
[ -f "$STATE" ] || exit 1
HOST=$(cat "$STATE")
PGHOST=$HOST PGUSER=keytrava_admin PGDATABASE=postgres "$BUILD/keytrava-classroom" init
# A thousand learners' senders and stores: two threads each.
ulimit -n 8192 2>/dev/null || true
"$BUILD/bench/kt_classroom_load" "$HOST" "$LEARNERS" "$SECONDS_RUN" "$INTERVAL" "$RECORDS" "$CLASS_SIZE"
