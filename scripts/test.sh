#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: the Release build
# (client, server, tools, and qmllint over the client's QML), the sanitizer build of the core
# library, and the core library, engine tool and arena cross-built for Windows with their tests
# run under Wine. The server's store tests run against a PostgreSQL of their own, started here
# and removed at the end. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/deps.sh
source scripts/lib/wine.sh
source scripts/lib/postgres.sh
glimmora_install_deps
trap 'glimmora_stop_postgres; glimmora_stop_wine' EXIT
glimmora_start_postgres

export QT_QPA_PLATFORM=offscreen
# Sources compiled before, in this clone or another, come from the compiler cache: paths are
# hashed relative to the clone and the build folder is left out of the hash.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
for preset in release asan; do
  echo "== $preset: configure"
  cmake --preset "$preset" >/dev/null
  echo "== $preset: build"
  cmake --build --preset "$preset"
  # The client's QML is linted where the client is built: any warning fails the run.
  if [[ "$preset" == release ]]; then
    echo "== $preset: qmllint"
    cmake --build --preset "$preset" --target all_qmllint
  fi
  echo "== $preset: test"
  ctest --preset "$preset"
done

echo "== windows-core: configure"
# Test discovery runs the test programs at build time: Wine is needed from the build on.
glimmora_start_wine
cmake --preset windows-core >/dev/null
echo "== windows-core: build"
cmake --build --preset windows-core
echo "== windows-core: test (Wine)"
ctest --preset windows-core
