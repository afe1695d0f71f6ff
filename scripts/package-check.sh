#!/usr/bin/env bash
# Installs the two Debian packages of build/packages/ on this machine with apt-get, checks that
# the server runs from its installed path as its systemd unit starts it and answers /health, that
# the client starts from its installed path to its first frame (offscreen), and removes and purges
# both, checking that nothing of them is left. Needs root; skips (exit 0) where it cannot run.
# Makes the packages with scripts/package.sh first when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

skip() {
  echo "package check skipped: $1" >&2
  exit 0
}
fail() {
  echo "package check FAILED: $1" >&2
  exit 1
}
step() { echo "== $1"; }

[[ $(id -u) -eq 0 ]] || skip "installing packages needs root (run it as root or with sudo)"
if ! command -v apt-get >/dev/null || ! command -v dpkg >/dev/null; then
  skip "this is not a Debian system"
fi
for package in glimmora glimmora-server; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ -n "$status" && "$status" != *not-installed ]]; then
    skip "$package is already here ($status), and the check would purge it"
  fi
done

shopt -s nullglob
client_deb=(build/packages/glimmora_*.deb)
server_deb=(build/packages/glimmora-server_*.deb)
if [[ ${#client_deb[@]} -ne 1 || ${#server_deb[@]} -ne 1 ]]; then
  step "making the packages"
  scripts/package.sh
  client_deb=(build/packages/glimmora_*.deb)
  server_deb=(build/packages/glimmora-server_*.deb)
fi

work=$(mktemp -d)
server_pid=""
client_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  [[ -n "$client_pid" ]] && kill "$client_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  # Whatever happened, the machine is left without the packages.
  dpkg --purge glimmora glimmora-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

step "installing ${client_deb[0]} and ${server_deb[0]}"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "./${client_deb[0]}" "./${server_deb[0]}" >"$work/apt.log" 2>&1 ||
  fail "apt-get install: $(tail -n 5 "$work/apt.log")"
# The packages' own files (dpkg also lists the folders they share with others, /lib among them).
dpkg -L glimmora glimmora-server | sort -u | while read -r path; do
  if [[ -f "$path" && ! -L "$path" ]]; then echo "$path"; fi
done >"$work/files"

step "installed files"
for file in /usr/games/glimmora /usr/bin/glimmora-server \
  /usr/share/applications/org.glimmora.Glimmora.desktop \
  /usr/share/icons/hicolor/128x128/apps/org.glimmora.Glimmora.png \
  /usr/share/icons/hicolor/16x16/apps/org.glimmora.Glimmora.png \
  /usr/share/metainfo/org.glimmora.Glimmora.metainfo.xml \
  /usr/share/man/man6/glimmora.6.gz /usr/share/man/man1/glimmora-server.1.gz \
  /usr/share/doc/glimmora/copyright /usr/share/doc/glimmora/fonts/Cinzel-OFL.txt \
  /lib/systemd/system/glimmora-server.service /etc/default/glimmora-server; do
  [[ -e "$file" ]] || fail "$file is missing"
done
echo "all present"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/org.glimmora.Glimmora.desktop ||
    fail "the desktop entry is not valid"
  echo "desktop entry valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net /usr/share/metainfo/org.glimmora.Glimmora.metainfo.xml ||
    fail "the metainfo is not valid"
fi

step "the service unit"
unit=/lib/systemd/system/glimmora-server.service
if command -v systemd-analyze >/dev/null; then
  systemd-analyze verify "$unit" || fail "systemd-analyze verify reports a problem in the unit"
  echo "systemd-analyze verify: no problems"
else
  echo "systemd-analyze is not available; the unit was not verified"
fi

step "the server, started as its unit starts it"
# systemd does not run here: the unit's command line is run with its environment file, as an
# unprivileged user without new privileges, on a free port instead of the configured one.
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
environment_file=$(sed -n 's/^EnvironmentFile=-\{0,1\}//p' "$unit")
[[ "$exec_start" == "/usr/bin/glimmora-server \$GLIMMORA_SERVER_OPTIONS" ]] ||
  fail "unexpected ExecStart: $exec_start"
# shellcheck source=/dev/null  # the installed environment file
GLIMMORA_SERVER_OPTIONS=$(source "$environment_file" && echo "$GLIMMORA_SERVER_OPTIONS")
echo "options from $environment_file: $GLIMMORA_SERVER_OPTIONS"
# The unit's state directory, where the server keeps its data file, stands in a folder of the
# unprivileged user's own, as systemd would make it.
state_dir="$work/state"
chmod 755 "$work"
install -d -o nobody -g nogroup -m 700 "$state_dir/glimmora-server"
# shellcheck disable=SC2086  # systemd splits the variable into words the same way
setpriv --reuid=nobody --regid=nogroup --clear-groups --no-new-privs \
  env HOME="$state_dir/glimmora-server" XDG_DATA_HOME="$state_dir/glimmora-server" \
  /usr/bin/glimmora-server $GLIMMORA_SERVER_OPTIONS --port 0 2>"$work/server.log" &
server_pid=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/.*listening on [^ ]*:\([0-9]*\)$/\1/p' "$work/server.log" | head -n 1)
  [[ -n "$port" ]] && break
  kill -0 "$server_pid" 2>/dev/null || fail "the server stopped: $(cat "$work/server.log")"
  sleep 0.1
done
[[ -n "$port" ]] || fail "the server did not start listening: $(cat "$work/server.log")"
status=$(timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port &&
  printf 'GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3 &&
  head -n 1 <&3" | tr -d '\r') || fail "no answer on 127.0.0.1:$port"
echo "GET /health on port $port: $status"
[[ "$status" == "HTTP/1.1 200"* ]] || fail "/health answered $status"
kill -TERM "$server_pid"
wait "$server_pid" || fail "the server did not stop cleanly on SIGTERM"
server_pid=""
echo "stopped cleanly on SIGTERM"

step "the client, from its installed path, offscreen"
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work" \
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="glimmora.startup.info=true" \
  /usr/games/glimmora >"$work/client.log" 2>&1 &
client_pid=$!
first_frame=""
for _ in $(seq 600); do
  first_frame=$(grep -m 1 "welcome page first frame" "$work/client.log" || true)
  [[ -n "$first_frame" ]] && break
  kill -0 "$client_pid" 2>/dev/null || fail "the client stopped: $(tail -n 20 "$work/client.log")"
  sleep 0.1
done
[[ -n "$first_frame" ]] || fail "no first frame within 60 s: $(tail -n 20 "$work/client.log")"
echo "$first_frame"
kill -TERM "$client_pid"
wait "$client_pid" 2>/dev/null || true
client_pid=""

step "removing"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq glimmora glimmora-server >/dev/null ||
  fail "apt-get remove failed"
[[ -e /etc/default/glimmora-server ]] || fail "remove took the configuration file, which only purge may"
# dpkg, since apt no longer knows a removed package that kept no configuration files.
dpkg --purge glimmora glimmora-server >/dev/null || fail "dpkg --purge failed"
for package in glimmora glimmora-server; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ -z "$status" || "$status" == *not-installed ]] || fail "$package is left as: $status"
done
left=()
while read -r path; do
  [[ -e "$path" ]] && left+=("$path")
done <"$work/files"
[[ ${#left[@]} -eq 0 ]] || fail "files left behind: ${left[*]}"
echo "both packages purged; none of their $(wc -l <"$work/files") files is left"
echo "package check passed"
