#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the app.
# Usage: ./run.sh [--device NAME] [--push JSON]
#   --device: iphone4 iphone5 iphone6 iphone6plus ipad ipadpro
#   --push:   a push payload, e.g. '{"aps":{"alert":"新文章"},"aid":"1001"}'; while the app runs,
#             `build-release/bin/canyon-guide --push '{...}'` hands it to the running app.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/deps.sh
./scripts/check-deps.sh

# Without a display the app runs in a virtual one when xvfb-run is there,
# or with QT_QPA_PLATFORM=offscreen (nothing to see, but it runs).
runner=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    runner=(xvfb-run -a -s "-screen 0 1280x1400x24")
  else
    echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session" \
         "or set QT_QPA_PLATFORM=offscreen." >&2
    exit 1
  fi
fi
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# A session without a runtime folder (root under xvfb-run, a bare console)
# gets a private one for this run (the build's clip maker asks for it too).
own_runtime=""
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  [ -n "$own_runtime" ] && rm -rf "$own_runtime"
  return 0
}
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  own_runtime=$(mktemp -d)
  chmod 700 "$own_runtime"
  export XDG_RUNTIME_DIR=$own_runtime
fi

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only what is started below; the tests, benchmarks and fuzzers are ./test.sh's.
cmake --build build-release --parallel "${CANYON_JOBS:-$(nproc)}" --target canyon_run

if [ -x build-release/bin/sample-server ]; then
  port=${CANYON_SAMPLE_PORT:-8737}
  build-release/bin/sample-server --port "$port" &
  server_pid=$!
  # The launch ad asks the server at once; wait until it listens.
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
  set -- --server "127.0.0.1:$port" "$@"
fi

"${runner[@]}" build-release/bin/canyon-guide "$@"
