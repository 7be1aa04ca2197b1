#!/usr/bin/env bash
# The lower layers (kit, services, net, gamedb, common) include no screen
# folder: every other folder of src/ holds screens. Checked on the tree, and
# on a small fixture that must fail, so the check itself is known to bite.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
lower=(common kit net gamedb services)

# Prints each include of a screen folder under the lower layers of $1/; fails if any.
check() {
  local src=$1 screens=() dir name
  for dir in "$src"/*/; do
    name=$(basename "$dir")
    [[ " ${lower[*]} " == *" $name "* ]] || screens+=("$name")
  done
  [ ${#screens[@]} -gt 0 ] || return 0
  local pattern
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${screens[*]}"))/"
  local found=0 layer
  for layer in "${lower[@]}"; do
    [ -d "$src/$layer" ] || continue
    if grep -rEn --include='*.h' --include='*.cpp' "$pattern" "$src/$layer"; then
      found=1
    fi
  done
  return $found
}

if ! check "$top/src"; then
  echo "a lower layer includes a screen (above)" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/common" "$tmp/kit" "$tmp/article"
echo '#include "kit/View.h"' > "$tmp/common/Fine.cpp"
echo '#include "article/Screen.h"' > "$tmp/article/Screen.cpp"
check "$tmp" > /dev/null || { echo "fixture without a bad include failed" >&2; exit 1; }
echo '  #  include <article/Screen.h>' > "$tmp/kit/Bad.h"
if check "$tmp" > /dev/null; then
  echo "fixture with a bad include passed" >&2; exit 1
fi
echo "ok"
