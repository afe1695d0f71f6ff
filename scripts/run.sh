#!/usr/bin/env bash
# Installs what is missing, builds the desktop client (Release preset) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/deps.sh
glimmora_install_deps

cmake --preset release >/dev/null
cmake --build --preset release --target glimmora

no_display() {
  echo "Glimmora cannot open its window: $1." >&2
  echo "Start it from a desktop session, or on a virtual display: xvfb-run -a scripts/run.sh" >&2
  exit 1
}
# An explicit Qt platform (offscreen, wayland, ...) is the caller's choice and is not second-guessed.
if [[ -z "${QT_QPA_PLATFORM:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  [[ -n "${DISPLAY:-}" ]] || no_display "no display is available (DISPLAY and WAYLAND_DISPLAY are unset)"
  if [[ "$DISPLAY" =~ ^:([0-9]+) && ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]]; then
    no_display "the X display $DISPLAY is not running"
  fi
fi
exec build/release/glimmora_client/glimmora
