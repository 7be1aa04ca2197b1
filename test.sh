#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# Usage: ./test.sh                 build into build/ and run every test
#        ./test.sh --compile-only  CI's gcc pass: compile every file (tests,
#                                  tools and benchmarks too) with -Werror into
#                                  build-gcc/, without debug information, and
#                                  run nothing; CI runs the suite once, in the
#                                  instrumented clang build (scripts/sanitize.sh)
set -euo pipefail
cd "$(dirname "$0")"

mode=all
case "${1:-}" in
  "") ;;
  --compile-only) mode=compile ;;
  *) echo "usage: ./test.sh [--compile-only]" >&2; exit 2 ;;
esac

./scripts/deps.sh
./scripts/check-deps.sh

jobs=$(nproc)
if [ "$mode" = compile ]; then
  # Nobody reads these objects, so they carry no debug information; gcc's
  # warnings are the same without it.
  cmake -S . -B build-gcc -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCANYON_COMPILE_ONLY=ON
  # What the files need before they compile: the precompiled headers, and
  # moc's output where a file includes it.
  ninja -C build-gcc -j "$jobs" $(ninja -C build-gcc -t targets all |
    sed -n 's/^\([^:]*\(cmake_pch\.hxx\.gch\|_autogen\/timestamp\)\): .*/\1/p')
  python3 scripts/compile-all.py build-gcc "$jobs"
  exit 0
fi

export QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# A warning fails the build, so the tree stays free of them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 600
