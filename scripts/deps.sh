#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need; only
# what is missing is fetched.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  # qt6-base-dev holds Qt Concurrent too (the thread-pool work of net and services)
  qt6-base-dev qt6-webengine-dev qt6-httpserver-dev qt6-websockets-dev qtkeychain-qt6-dev libgl-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  vpx-tools
  xvfb xdotool python3 dbus-daemon
  qt6-translations-l10n  # Qt's own menus and dialogs in Chinese
  clang libclang-rt-14-dev lld
  # Developers' builds share compiled objects across worktrees through it
  # (CMAKE_CXX_COMPILER_LAUNCHER=ccache); the scripts do not use it.
  ccache
)

# --list prints the package list, for scripts/check-deps.sh.
if [ "${1:-}" = "--list" ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
