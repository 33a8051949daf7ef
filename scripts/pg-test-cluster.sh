#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A throwaway PostgreSQL cluster for the classroom tests: made in a new
# temporary folder, listening on a Unix socket in that folder only, run by an
# unprivileged user when called as root (initdb refuses root). The folder of
# the socket is written to STATE (a file), which the tests read.
#   pg-test-cluster.sh start STATE   make and start a cluster (a no-op, with
#                                    a note, when PostgreSQL is missing)
#   pg-test-cluster.sh pause STATE   stop the server, keeping its data
#   pg-test-cluster.sh resume STATE  start it again
#   pg-test-cluster.sh stop STATE    stop it and remove everything
# The cluster's superuser is keytrava_admin (no password over the socket);
# every other role logs in with its password (scram-sha-256). PG_FSYNC
# (off) and PG_MAX_CONNECTIONS (100) set the server's fsync and
# max_connections.
set -euo pipefail

cmd=${1:-}
state=${2:-}
[ -n "$cmd" ] && [ -n "$state" ] || { echo "usage: $0 start|pause|resume|stop STATE" >&2; exit 2; }

bindir=""
for d in /usr/lib/postgresql/*/bin; do
  [ -x "$d/initdb" ] && bindir=$d
done

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

folder() { [ -f "$state" ] && cat "$state"; }

ctl_start() {
  local dir=$1
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c port=5432 -c fsync=${PG_FSYNC:-off} -c max_connections=${PG_MAX_CONNECTIONS:-100}" \
    start >/dev/null
}

case "$cmd" in
  start)
    if [ -z "$bindir" ]; then
      echo "pg-test-cluster: PostgreSQL is not installed (Debian: postgresql); the classroom tests skip"
      rm -f "$state"
      exit 0
    fi
    old=$(folder || true)
    if [ -n "$old" ] && [ -d "$old" ]; then
      as_owner "$bindir/pg_ctl" -D "$old/data" -m immediate stop >/dev/null 2>&1 || true
      rm -rf "$old"
    fi
    dir=$(mktemp -d /tmp/kt-pgtest.XXXXXX)
    chmod 0755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
    as_owner "$bindir/initdb" -D "$dir/data" -U keytrava_admin -A trust \
      --no-sync -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
      || { cat "$dir/initdb.log" >&2; rm -rf "$dir"; exit 1; }
    # The superuser over the socket without a password; everyone else with theirs.
    printf 'local all keytrava_admin trust\nlocal all all scram-sha-256\n' | as_owner tee "$dir/data/pg_hba.conf" >/dev/null
    ctl_start "$dir" || { cat "$dir/server.log" >&2; rm -rf "$dir"; exit 1; }
    mkdir -p "$(dirname "$state")"
    echo "$dir" >"$state"
    echo "pg-test-cluster: running on the socket in $dir"
    ;;
  pause)
    dir=$(folder)
    as_owner "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    ;;
  resume)
    dir=$(folder)
    ctl_start "$dir"
    ;;
  stop)
    dir=$(folder || true)
    if [ -n "$dir" ] && [ -d "$dir" ]; then
      as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
      rm -rf "$dir"
    fi
    rm -f "$state"
    ;;
  *)
    echo "usage: $0 start|pause|resume|stop STATE" >&2
    exit 2
    ;;
esac
