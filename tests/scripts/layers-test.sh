#!/usr/bin/env bash
# The layers of src/ depend downwards only. The order is written here; what
# each layer uses is read from target_link_libraries in its folder's
# CMakeLists.txt (PUBLIC and PRIVATE), the list the build links by. Checked:
#  - each use a layer states points down the order, or sideways among the
#    feature screens or among net, gamedb and common, without a cycle;
#  - each `#include "<layer>/..."` of a layer's files names the layer itself
#    or one its list names: a layer lists all it includes;
#  - no include climbs out of its folder ("../");
#  - core, common, net and gamedb include no Qt widget module: they build
#    without one, so <QPushButton> does not compile there, but the module
#    path (<QtWidgets/QPushButton>) would, as Qt's headers share one root;
#  - only the test harness itself includes kit/testing;
#  - a layer links another PUBLIC only when one of its headers includes that
#    layer's headers: what only its sources use, its users need not link.
# On the tree, and on small fixtures that must fail, so the check bites.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)

# Rank of each layer, lowest first; a layer may use lower ranks, and layers of
# one rank may use each other where the rank is marked sideways.
declare -A rank=(
  [core]=0
  [kit]=1
  [services]=2
  [common]=3 [net]=3 [gamedb]=3
  [screen]=4
  [account]=5 [comment]=5 [article]=5 [board]=5 [feedback]=5 [equipment]=5 [rune]=5 [hero]=5 [home]=5
  [app]=6
)
sideways=" 3 5 "
widget_free=" core common net gamedb "

declare -A uses public closure

# uses[$2]: the layers $2 uses, the words of target_link_libraries($2 PUBLIC
# ... PRIVATE ...) in $1/$2/CMakeLists.txt that name layers; public[$2]: those
# of them it links PUBLIC (or INTERFACE), which its users link with it.
read_links() {
  local file=$1/$2/CMakeLists.txt word linked=0 all=() shared=()
  uses[$2]="" public[$2]=""
  [ -f "$file" ] || return 0
  for word in $(tr '\n' ' ' < "$file" | grep -oE "target_link_libraries\($2[[:space:]]+(PUBLIC|PRIVATE)[^)]*\)" |
                sed -E 's/^[^(]*\([^[:space:]]+//; s/\)$//'); do
    case $word in
      PUBLIC | INTERFACE) linked=1 ;;
      PRIVATE) linked=0 ;;
      *)
        [ -n "${rank[$word]+x}" ] || continue
        all+=("$word")
        [ "$linked" = 1 ] && shared+=("$word")
        ;;
    esac
  done
  uses[$2]="${all[*]:-}"
  public[$2]="${shared[*]:-}"
}

# closure[$1]: every layer $1 reaches through its uses.
close() {
  local layer=$1 seen=" " stack=(${uses[$1]}) next
  while [ ${#stack[@]} -gt 0 ]; do
    next=${stack[-1]}
    unset 'stack[-1]'
    [[ $seen == *" $next "* ]] && continue
    seen+="$next "
    stack+=(${uses[$next]:-})
  done
  closure[$layer]=$seen
}

# Prints each fault of the tree under $1; fails if there is any.
check() {
  local src=$1 found=0 layer dep file line name
  uses=() public=() closure=()
  for layer in "${!rank[@]}"; do
    read_links "$src" "$layer"
  done
  for layer in "${!rank[@]}"; do
    close "$layer"
  done
  for layer in "${!rank[@]}"; do
    [ -d "$src/$layer" ] || continue
    for dep in ${uses[$layer]}; do
      if [ "${rank[$dep]}" -gt "${rank[$layer]}" ] ||
         { [ "${rank[$dep]}" -eq "${rank[$layer]}" ] && [[ $sideways != *" ${rank[$layer]} "* ]]; }; then
        echo "$layer/CMakeLists.txt: uses $dep, which is not below it"
        found=1
      fi
    done
    for dep in ${public[$layer]}; do
      if ! grep -rqE --include='*.h' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$dep/" "$src/$layer"; then
        echo "$layer/CMakeLists.txt: links $dep PUBLIC, but none of its headers includes $dep"
        found=1
      fi
    done
    if [[ ${closure[$layer]} == *" $layer "* ]]; then
      echo "$layer/CMakeLists.txt: its uses lead back to $layer"
      found=1
    fi
    while IFS= read -r line; do
      if [[ $line =~ include[[:space:]]*[\"\<]([^\">]*/)?\.\./ ]]; then
        echo "$line  (climbs out of its folder)"
        found=1
        continue
      fi
      if [[ $widget_free == *" $layer "* ]] && [[ $line =~ include[[:space:]]*\<Qt[A-Za-z]*Widgets/ ]]; then
        echo "$line  (${layer} builds without widgets)"
        found=1
        continue
      fi
      file=${line%%:*}
      [[ $line =~ include[[:space:]]*[\"\<]([A-Za-z_]+)/ ]] || continue
      name=${BASH_REMATCH[1]}
      [ -n "${rank[$name]+x}" ] || continue
      if [ "$name" != "$layer" ] && [[ " ${uses[$layer]} " != *" $name "* ]]; then
        echo "$line  (${layer} does not list ${name})"
        found=1
      fi
      if [[ $line =~ [\"\<]kit/testing/ ]] && [[ $file != "$src/kit/testing/"* ]]; then
        echo "$line  (the test harness is for tests)"
        found=1
      fi
    done < <(grep -rEn --include='*.h' --include='*.cpp' \
               '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*/' "$src/$layer" || true)
  done
  return $found
}

if ! check "$top/src"; then
  echo "a layer includes or uses what it may not (above)" >&2
  exit 1
fi

# Fixtures: a small tree that passes, and one fault at a time that must fail.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fixture() {
  rm -rf "$tmp/src"
  mkdir -p "$tmp/src"/{core,kit/testing,common,screen,hero,rune,home}
  echo 'target_link_libraries(kit PUBLIC core Qt6::Widgets)' > "$tmp/src/kit/CMakeLists.txt"
  echo 'target_link_libraries(common PRIVATE core)' > "$tmp/src/common/CMakeLists.txt"
  printf 'target_link_libraries(screen\n  PUBLIC kit\n  PRIVATE common Qt6::Widgets)\n' > "$tmp/src/screen/CMakeLists.txt"
  echo 'target_link_libraries(hero PUBLIC screen)' > "$tmp/src/hero/CMakeLists.txt"
  echo 'target_link_libraries(rune PUBLIC screen)' > "$tmp/src/rune/CMakeLists.txt"
  echo 'target_link_libraries(home PUBLIC hero PRIVATE screen common)' > "$tmp/src/home/CMakeLists.txt"
  echo '#include "core/Clock.h"' > "$tmp/src/common/Fine.cpp"
  echo '#include "kit/testing/Harness.h"' > "$tmp/src/kit/testing/Harness.cpp"
  printf '#include "home/Home.h"\n#include "screen/Base.h"\n#include <common/Fine.h>\n#include <sys/types.h>\n' \
    > "$tmp/src/home/Home.cpp"
  printf '#include <QtWidgets/QWidget>\n#include "kit/View.h"\n' > "$tmp/src/screen/Base.h"
  # What each layer links PUBLIC, its headers include.
  echo '#include "core/Clock.h"' > "$tmp/src/kit/View.h"
  echo '#include "screen/Base.h"' > "$tmp/src/hero/Hero.h"
  echo '#include <screen/Base.h>' > "$tmp/src/rune/Rune.h"
  echo '#include "hero/Hero.h"' > "$tmp/src/home/Home.h"
  printf '#include "Local.h"\n#include "./Local.h"\n' > "$tmp/src/hero/Hero.cpp"
}
fixture
check "$tmp/src" > /dev/null || { echo "fixture without a fault failed" >&2; exit 1; }
faults=(
  'echo "  #  include <screen/Base.h>" > "$tmp/src/common/Bad.h"'
  'echo "#include <QtWidgets/QPushButton>" > "$tmp/src/common/Bad.cpp"'
  'echo "#  include <QtOpenGLWidgets/QOpenGLWidget>" > "$tmp/src/core/Bad.h"'
  # Widgets are not below common: it links core, not the kit.
  'echo "#include \"kit/View.h\"" > "$tmp/src/common/Bad.cpp"'
  # hero reaches common through screen, but does not list it.
  'echo "#include \"common/Fine.h\"" > "$tmp/src/hero/Bad.cpp"'
  'echo "#include \"../screen/Base.h\"" > "$tmp/src/hero/Bad.cpp"'
  'echo "# include <../kit/View.h>" > "$tmp/src/screen/Bad.h"'
  'echo "#include \"./../common/Fine.h\"" > "$tmp/src/home/Bad.cpp"'
  'echo "#include \"screen/../hero/Hero.h\"" > "$tmp/src/screen/Bad.cpp"'
  'echo "#include \"rune/Rune.h\"" > "$tmp/src/home/Bad.cpp"'
  # screen lists kit, but the harness is for tests only.
  'echo "#include \"kit/testing/Harness.h\"" > "$tmp/src/screen/Bad.cpp"'
  'echo "target_link_libraries(common PUBLIC kit screen)" > "$tmp/src/common/CMakeLists.txt"'
  'echo "target_link_libraries(hero PUBLIC screen home)" > "$tmp/src/hero/CMakeLists.txt"'
  'echo "target_link_libraries(hero PUBLIC screen PRIVATE home)" > "$tmp/src/hero/CMakeLists.txt"'
  'echo "target_link_libraries(core PRIVATE kit)" > "$tmp/src/core/CMakeLists.txt"'
  # hero's sources include common, but none of its headers: PRIVATE would do.
  'echo "target_link_libraries(hero PUBLIC screen common)" > "$tmp/src/hero/CMakeLists.txt"
   echo "#include \"common/Fine.h\"" > "$tmp/src/hero/Fine.cpp"'
)
for fault in "${faults[@]}"; do
  fixture
  eval "$fault"
  if check "$tmp/src" > "$tmp/out"; then
    echo "fixture passed with a fault: $fault" >&2
    exit 1
  fi
done
echo "ok"
