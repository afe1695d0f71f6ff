#!/usr/bin/env bash
# A PostgreSQL 15 of the tests' own: a cluster made with initdb in a temporary folder, run by an
# unprivileged user (glimmora-test, made when the scripts run as root), listening on a free
# loopback port with its sockets in the folder, thrown away afterwards. Sourced by test.sh and
# with-postgres.sh. Exports for the tests:
#   GLIMMORA_TEST_POSTGRES_URL   postgresql://glimmora@127.0.0.1:PORT/glimmora_test
#   PGPASSFILE                   the password file the server and the tests read the password from
#   GLIMMORA_TEST_POSTGRES_CTL   a script that stops ("stop") and starts ("start") the cluster

GLIMMORA_PG_BIN=/usr/lib/postgresql/15/bin
# Set only once made here, so that nothing of the caller's own is ever removed.
GLIMMORA_PG_DIR=

glimmora_start_postgres() {
  local dir run_as=() owner= port= password attempt
  dir="$(mktemp -d -t glimmora-postgres.XXXXXX)"
  GLIMMORA_PG_DIR="$dir"
  # PostgreSQL refuses to run as root.
  if [[ $(id -u) -eq 0 ]]; then
    owner=glimmora-test
    if ! id "$owner" >/dev/null 2>&1; then
      useradd --system --no-create-home --shell /usr/sbin/nologin "$owner"
    fi
    chown "$owner" "$dir"
    run_as=(runuser -u "$owner" --)
  fi
  chmod 700 "$dir"
  password="$(head -c 18 /dev/urandom | base64 | tr -d '/+=')"
  (umask 077 && printf '%s\n' "$password" >"$dir/password")
  if [[ -n "$owner" ]]; then
    chown "$owner" "$dir/password"
  fi
  "${run_as[@]}" "$GLIMMORA_PG_BIN/initdb" -D "$dir/data" -U glimmora --pwfile="$dir/password" \
    --auth-host=scram-sha-256 --auth-local=peer -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" ||
    { cat "$dir/initdb.log" >&2; return 1; }
  rm "$dir/password"
  # The data is thrown away afterwards: nothing needs to reach the disk.
  cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir'
fsync = off
synchronous_commit = off
full_page_writes = off
CONF
  cat >"$dir/ctl" <<CTL
#!/usr/bin/env bash
# Stops (fast: connections are cut, as a crash of the database would cut them) or starts the
# tests' PostgreSQL.
set -euo pipefail
case "\${1:-}" in
  stop) exec ${run_as[*]} "$GLIMMORA_PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null ;;
  start) exec ${run_as[*]} "$GLIMMORA_PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/postgres.log" -w start >/dev/null ;;
  *) echo "usage: \$0 stop|start" >&2; exit 2 ;;
esac
CTL
  chmod 755 "$dir/ctl"
  # A free port: the start fails on one taken meanwhile, and the next is tried.
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    sed -i "/^port = /d" "$dir/data/postgresql.conf"
    echo "port = $port" >>"$dir/data/postgresql.conf"
    if "$dir/ctl" start; then
      break
    fi
    port=
  done
  if [[ -z "$port" ]]; then
    echo "PostgreSQL did not start; its log:" >&2
    cat "$dir/postgres.log" >&2
    return 1
  fi
  (umask 077 && printf '127.0.0.1:%s:*:glimmora:%s\n' "$port" "$password" >"$dir/pgpass")
  export PGPASSFILE="$dir/pgpass"
  "$GLIMMORA_PG_BIN/createdb" -h 127.0.0.1 -p "$port" -U glimmora glimmora_test
  export GLIMMORA_TEST_POSTGRES_URL="postgresql://glimmora@127.0.0.1:$port/glimmora_test"
  export GLIMMORA_TEST_POSTGRES_CTL="$dir/ctl"
}

glimmora_stop_postgres() {
  [[ -n "$GLIMMORA_PG_DIR" ]] || return 0
  "$GLIMMORA_PG_DIR/ctl" stop 2>/dev/null || true
  rm -rf "$GLIMMORA_PG_DIR"
  GLIMMORA_PG_DIR=
  unset GLIMMORA_TEST_POSTGRES_URL GLIMMORA_TEST_POSTGRES_CTL PGPASSFILE
}
