#!/usr/bin/env bash
# Checks that every Qt module the build asks for, and every Qt module those
# depend on, comes from a package that the deps script installs directly or
# through its Depends. A package -dev that forgets a dependency of its CMake
# files (qt6-httpserver-dev needs Qt6WebSockets) passes on a machine that has
# the other package from earlier and fails on a fresh one; this catches it.
# Usage: scripts/check-deps.sh [DEPS_SCRIPT]   (default: scripts/deps.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps_script=${1:-$top/scripts/deps.sh}

arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
cmake_dir=/usr/lib/$arch/cmake

# Qt packages named by find_package in the build's CMake files:
# "find_package(Qt6 ... COMPONENTS A B)" gives Qt6A Qt6B, "find_package(Qt6Keychain)" gives Qt6Keychain.
wanted=$(find "$top" -path "$top/build*" -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 |
  xargs -0 cat |
  tr '\n' ' ' | grep -oE 'find_package\(\s*Qt6[A-Za-z]*[^)]*\)' |
  while read -r call; do
    args=$(sed -E 's/^find_package\(\s*//; s/\)$//' <<<"$call")
    first=${args%% *}
    if [ "$first" = "Qt6" ]; then
      sed -E 's/.*COMPONENTS//' <<<"$args" | tr ' ' '\n' | grep -E '^[A-Z][A-Za-z]*$' | sed 's/^/Qt6/'
    else
      echo "$first"
    fi
  done | sort -u)
[ -n "$wanted" ] || { echo "check-deps: no Qt package found in the CMake files" >&2; exit 1; }

# Where a module's package is not installed, name the Debian package that ships it.
package_for_module() {
  local m=${1#Qt6}
  m=${m%Tools}
  case "$m" in
    Core|Gui|Widgets|Network|DBus|Test|Sql|OpenGL|OpenGLWidgets|PrintSupport|Concurrent|Xml|'') echo qt6-base-dev ;;
    WebEngine*) echo qt6-webengine-dev ;;
    Qml*|Quick*|LabsQml*) echo qt6-declarative-dev ;;
    Keychain) echo qtkeychain-qt6-dev ;;
    *) echo "qt6-$(tr '[:upper:]' '[:lower:]' <<<"$m")-dev" ;;
  esac
}

# Qt packages a module's CMake package loads: its Qt module and tool dependencies.
module_deps() {
  local f=$cmake_dir/$1/$1Dependencies.cmake
  [ -f "$f" ] || return 0
  grep -E '__qt_[A-Za-z]+_(target|tool)_deps "' "$f" | grep -oE 'Qt6[A-Za-z]+\\;' | sed 's/\\;$//' || true
}

# The closure of the deps script's packages over Depends and Pre-Depends.
mapfile -t listed < <("$deps_script" --list)
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | sed 's/:.*//' | sort -u)

# Every Qt package the build loads, directly or through another.
declare -A seen=()
queue=($wanted)
while [ ${#queue[@]} -gt 0 ]; do
  pkg=${queue[0]}
  queue=("${queue[@]:1}")
  [ -n "${seen[$pkg]:-}" ] && continue
  seen[$pkg]=1
  for d in $(module_deps "$pkg"); do
    queue+=("$d")
  done
done

# Which Debian package ships each one (one dpkg query for all: it reads the whole file list).
declare -A owner=()
configs=()
for pkg in "${!seen[@]}"; do
  config=$cmake_dir/$pkg/${pkg}Config.cmake
  if [ -f "$config" ]; then
    configs+=("$config")
  else
    owner[$pkg]=$(package_for_module "$pkg")
  fi
done
if [ ${#configs[@]} -gt 0 ]; then
  while IFS= read -r line; do
    path=${line##*: }
    pkg=$(basename "$(dirname "$path")")
    owner[$pkg]=$(sed 's/[:,].*//' <<<"$line")
  done < <(dpkg-query -S "${configs[@]}" 2>/dev/null)
fi

missing=()
for pkg in "${!seen[@]}"; do
  o=${owner[$pkg]:-$(package_for_module "$pkg")}
  grep -qxF "$o" <<<"$closure" || missing+=("$o (for $pkg)")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "check-deps: $(basename "$deps_script") does not install what the build needs; add to its package list:" >&2
  printf '  %s\n' "${missing[@]}" | sort -u >&2
  exit 1
fi
echo "check-deps: ${#seen[@]} Qt packages, each installed by $(basename "$deps_script")"
