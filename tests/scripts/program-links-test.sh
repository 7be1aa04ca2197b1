#!/usr/bin/env bash
# The program starts without the network stack: it does not link QtNetwork
# (its requests load it from a library of their own), and its first frame is
# drawn before that library is mapped. Usage: program-links-test.sh PROGRAM
# FIXTURE, where FIXTURE is a program that does link QtNetwork, so the check
# itself is known to bite.
set -euo pipefail
program=$1
fixture=$2

# Prints the program's NEEDED entries for QtNetwork; fails if there are any.
needsNoNetwork() {
  local needed
  needed=$(readelf -d "$1" | grep NEEDED) || { echo "readelf failed on $1" >&2; return 2; }
  ! grep -i 'libQt6Network' <<<"$needed"
}

if ! needsNoNetwork "$program"; then
  echo "$program lists libQt6Network among its NEEDED entries" >&2
  exit 1
fi
if needsNoNetwork "$fixture" >/dev/null; then
  echo "the check found no libQt6Network in $fixture, which links it" >&2
  exit 1
fi

# A start with a push payload shows the home screen at once and ends at its
# first frame; the loader's log says what was mapped before that line.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p -m 700 "$scratch/runtime"
out=$(cd "$scratch" && env QT_QPA_PLATFORM=offscreen CANYON_FIRST_FRAME_EXIT=1 HOME="$scratch" \
      XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" XDG_CONFIG_HOME="$scratch/config" \
      XDG_RUNTIME_DIR="$scratch/runtime" DBUS_SESSION_BUS_ADDRESS= LD_DEBUG=files \
      "$program" --push '{"aps":{}}' --server 127.0.0.1:9 2>&1)
before=$(sed -n '/first-frame ms=/q;p' <<<"$out")
if ! grep -q 'first-frame ms=' <<<"$out"; then
  echo "the program printed no first frame:" >&2
  tail -20 <<<"$out" >&2
  exit 1
fi
# The loader's log is there at all (the platform plugin is loaded before any frame).
if ! grep -q 'file=[^ ]*libqoffscreen' <<<"$before"; then
  echo "no loader log before the first frame; cannot tell what was mapped" >&2
  exit 1
fi
if grep -E 'file=[^ ]*(libQt6Network|libcanyon_net)' <<<"$before"; then
  echo "the network stack was mapped before the first frame (above)" >&2
  exit 1
fi
echo "no QtNetwork before the first frame"
