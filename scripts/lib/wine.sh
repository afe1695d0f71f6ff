#!/usr/bin/env bash
# Wine for the Windows build's tests: a prefix of its own in a temporary folder, thrown away
# afterwards, with no display and no debug output. Sourced by test.sh.

GLIMMORA_WINE_DIR=/usr/lib/wine
# Set only once made here, so a WINEPREFIX of the caller's own is never removed.
GLIMMORA_WINE_PREFIX=

glimmora_start_wine() {
  GLIMMORA_WINE_PREFIX="$(mktemp -d -t glimmora-wine.XXXXXX)"
  WINEPREFIX="$GLIMMORA_WINE_PREFIX"
  # The Mono and Gecko installers, which wineboot would offer in a window, are turned off.
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  unset DISPLAY WAYLAND_DISPLAY
  # The first run makes the prefix. Should it wait for something all the same, the time bound
  # ends it with a message rather than leaving the run hanging.
  if ! timeout 180 "$GLIMMORA_WINE_DIR/wine64" wineboot --init >/dev/null 2>&1; then
    echo "wineboot failed, or did not make the Wine prefix within 180 s" >&2
    return 1
  fi
}

glimmora_stop_wine() {
  [[ -n "$GLIMMORA_WINE_PREFIX" ]] || return 0
  WINEPREFIX="$GLIMMORA_WINE_PREFIX" "$GLIMMORA_WINE_DIR/wineserver" -k 2>/dev/null || true
  rm -rf "$GLIMMORA_WINE_PREFIX"
  GLIMMORA_WINE_PREFIX=
}
