#!/usr/bin/env bash
# Installs what is missing, builds the desktop client and the game server (Release preset) and
# starts the client, with a local game server beside it when none is running.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/deps.sh
glimmora_install_deps

cmake --preset release >/dev/null
cmake --build --preset release --target glimmora glimmora-server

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

# The lobby's default address is a game server on port 8080 of this machine. One that already
# answers there is used; otherwise one runs for this session and stops when the client exits.
# It keeps its games in its default data file, so a game left unfinished goes on at the next run.
server_log=build/release/glimmora-server.log
port_taken() { (exec 3<>/dev/tcp/127.0.0.1/8080) 2>/dev/null; }
# Whatever listens there is taken for a game server when GET /health answers 200.
game_server_answers() {
  local status
  status=$(timeout 3 bash -c 'exec 3<>/dev/tcp/127.0.0.1/8080 &&
    printf "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n" >&3 &&
    head -n 1 <&3' 2>/dev/null) || return 1
  [[ "$status" == "HTTP/1.1 200"* ]]
}
no_online_play() {
  echo "$1, so online play at the lobby's default address (ws://localhost:8080) will not work;" >&2
  echo "offline play is not affected. To play online, free the port, or start" >&2
  echo "build/release/glimmora_server/glimmora-server --port PORT and enter ws://localhost:PORT in the lobby." >&2
}
if port_taken; then
  game_server_answers ||
    no_online_play "Port 8080 is taken by a program that is not a Glimmora game server"
else
  build/release/glimmora_server/glimmora-server --port 8080 2>"$server_log" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    game_server_answers && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if game_server_answers; then
    data_file=$(sed -n 's/.*keeping games in //p' "$server_log" | head -n 1)
    echo "Started a local game server on 127.0.0.1:8080 (log: $server_log; games kept in $data_file)" >&2
  else
    no_online_play "The local game server did not start ($server_log: $(tail -n 1 "$server_log"))"
  fi
fi
build/release/glimmora_client/glimmora
