#!/usr/bin/env bash
# Builds the Debian packages glimmora (the client) and glimmora-server into build/packages/ from
# the Release build, then runs lintian on them when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/deps.sh
glimmora_install_deps

cmake --preset release >/dev/null
cmake --build --preset release --target glimmora_package_files
rm -rf build/packages
mkdir -p build/packages
cpack --config build/release/CPackConfig.cmake -B build/packages
# CPack leaves its staging folders beside the packages.
rm -rf build/packages/_CPack_Packages
ls -l build/packages/*.deb

if command -v lintian >/dev/null; then
  echo "== lintian"
  lintian build/packages/*.deb
else
  echo "lintian is not installed; the packages were not checked." >&2
fi
