#!/usr/bin/env bash
# Builds everything (Release) and deals a two-player game, printed as JSON by the engine tool.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/deps.sh
glimmora_install_deps

cmake --preset release >/dev/null
cmake --build --preset release
echo '{"cmd":"setup","players":[{"uuid":"p1","name":"Player 1","avatarId":"1"},{"uuid":"bot_1","name":"STANDARD BOT 1","avatarId":"2","isBot":true}]}' |
  build/release/tools/glimmora-engine/glimmora-engine
