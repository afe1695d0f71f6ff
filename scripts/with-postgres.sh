#!/usr/bin/env bash
# Runs a command with the tests' PostgreSQL (scripts/lib/postgres.sh) started, its address in
# GLIMMORA_TEST_POSTGRES_URL, and stops and removes it afterwards, Ctrl-C included:
#   scripts/with-postgres.sh ctest --preset release -R Postgres
#   scripts/with-postgres.sh bash     # a shell: the server takes --store "$GLIMMORA_TEST_POSTGRES_URL"
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARGUMENT]..." >&2
  exit 2
fi
source scripts/lib/postgres.sh
trap glimmora_stop_postgres EXIT
glimmora_start_postgres
echo "PostgreSQL at $GLIMMORA_TEST_POSTGRES_URL (password in $PGPASSFILE)"
status=0
"$@" || status=$?
exit "$status"
