#!/usr/bin/env bash
# The dependency check passes on the real package list and fails, naming the
# package, on a list that misses one the build needs only indirectly.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$top/scripts/check-deps.sh" "$top/scripts/deps.sh"

sed 's/ qt6-websockets-dev / /' "$top/scripts/deps.sh" > "$tmp/deps.sh"
chmod +x "$tmp/deps.sh"
if "$tmp/deps.sh" --list | grep -qx qt6-websockets-dev; then
  echo "fixture still lists qt6-websockets-dev" >&2; exit 1
fi
if "$top/scripts/check-deps.sh" "$tmp/deps.sh" 2> "$tmp/err"; then
  echo "check passed on a list without qt6-websockets-dev" >&2; exit 1
fi
grep -q 'qt6-websockets-dev (for Qt6WebSockets)' "$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
echo "ok"
