#!/usr/bin/env bash
# Cross-compiles the Qt-free libraries (core, platform, reffiles, settings) and
# their tests for 64-bit Windows with mingw-w64, and runs the tests under Wine.
# Usage: tools/windows-test.sh [build folder]   (default: build-win)
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
build=$(realpath -m "${1:-build-win}")
jobs=$(nproc)

# Missing packages first (the list is separate from the main one: nobody
# needs Wine for the normal build).
mapfile -t pakete < <(grep -v '^\s*#' tools/debian-pakete-windows.txt | awk 'NF {print $1}')
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}" >/dev/null
fi

wine=$(command -v wine64 || command -v wine)
# A private Wine prefix in the build folder; no debug chatter, and no
# offer to install Mono or Gecko, which console programs do not need.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# Optimised like the main build (-O2), without its debug information, which
# costs a third of the compile time here.
beginn=$SECONDS
cmake -S cmake/windows -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
cmake --build "$build" -j "$jobs"
gebaut=$SECONDS

# One wineserver for all tests: started once, kept until the end. Its output
# goes nowhere, so ctest does not wait for its open pipes.
# An earlier run's server may still be there (exit code 2); it serves as well.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 || true
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# The first start fills the prefix (about 15 s); done here, not inside a test.
"$wine" wineboot --init >/dev/null 2>&1
echo "Bauen: $((gebaut - beginn)) s, Wine-Umgebung: $((SECONDS - gebaut)) s"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
