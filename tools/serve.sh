#!/usr/bin/env bash
# Installs what is missing, builds the standalone game server and starts it on 127.0.0.1:8080 with
# its state (database, payload key) in ${XDG_STATE_HOME:-~/.local/state}/pocketblade-server, made
# owner-only on the first start. Extra arguments go to the server and win over these defaults; with
# --config FILE the file's settings are used instead of them. SIGINT or SIGTERM stops it gracefully.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target gameserver
for argument in "$@"; do
  if [ "$argument" = "--config" ]; then
    exec build/release/server/gameserver "$@"
  fi
done
state="${XDG_STATE_HOME:-$HOME/.local/state}/pocketblade-server"
exec build/release/server/gameserver --listen 127.0.0.1:8080 --db "sqlite:$state/game.db" --data data "$@"
