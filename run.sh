#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the app.
# Usage: ./run.sh [--device NAME]   (iphone4 iphone5 iphone6 iphone6plus ipad ipadpro)
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --parallel "$(nproc)"

server_pid=""
if [ -x build-release/bin/sample-server ]; then
  port=${CANYON_SAMPLE_PORT:-8737}
  build-release/bin/sample-server --port "$port" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  set -- --server "127.0.0.1:$port" "$@"
fi

build-release/bin/canyon-guide "$@"
