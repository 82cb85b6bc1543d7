#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The Windows programs: builds them with mingw-w64 (preset "windows"), runs
# every test that can run on Windows under Wine, and packs the portable zip
# build-windows/Quabit-<version>-Windows-x86_64.zip. Then the zip is unpacked
# into an empty folder and started there under a fresh Wine prefix.
#
# Usage: tools/windows-test.sh
# Qt for Windows comes from tools/windows-qt.sh (built once per machine, about
# an hour, later runs reuse it; or from the archive that QUABIT_QT_ARCHIV
# names). The manual comes from the Linux build, or QUABIT_HANDBUCH_DATEI
# names a finished Quabit.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
jobs=$(nproc)
start=$SECONDS
schritt() { echo; echo "=== $* ($((SECONDS - start)) s)"; }

schritt "Pakete"
tools/pakete.sh
tools/pakete.sh tools/debian-pakete-windows.txt

schritt "Qt für Windows"
qt=$(tools/windows-qt.sh | tail -n 1)

schritt "Handbuch (Linux-Build)"
if [ -n "${QUABIT_HANDBUCH_DATEI:-}" ]; then
  handbuch=$(realpath "$QUABIT_HANDBUCH_DATEI") # a finished one, e.g. from another clone
else
  cmake --preset dev -DQUABIT_HANDBUCH=ON >/dev/null
  cmake --build --preset dev --target handbuch -j "$jobs"
  handbuch=$quelle/$(find build -name Quabit.pdf -path '*quabit*' | head -n 1)
fi
[ -f "$handbuch" ] || { echo "Quabit.pdf fehlt" >&2; exit 1; }

schritt "Windows-Build"
cmake --preset windows -DQUABIT_QT_WINDOWS="$qt" -DQUABIT_HANDBUCH_DATEI="$handbuch" >/dev/null
cmake --build --preset windows -j "$jobs"

# Tests that open real windows get a display of their own; the rest run offscreen.
xvfb_pid=""
for n in $(seq 130 160); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$n
  break
done
aufraeumen() {
  for prefix in "$quelle"/build-windows/wineprefix*/; do
    WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap aufraeumen EXIT

schritt "Wine-Umgebung"
# The first start fills a prefix (about a minute); done here, not inside a
# test: the English one and the German one (user settings) side by side.
build-windows/wine-lauf.sh wineboot --init >/dev/null 2>&1 &
englisch=$!
LC_ALL=de_DE.UTF-8 build-windows/wine-lauf.sh wineboot --init >/dev/null 2>&1 &
deutsch=$!
wait $englisch
wait $deutsch

schritt "Tests unter Wine"
ctest --preset windows -j "$jobs"

schritt "Paket"
(cd build-windows && cpack -G ZIP >/dev/null)
zip=$(ls build-windows/Quabit-*-Windows-x86_64.zip)
ls -l "$zip"

schritt "Paket entpackt, frische Wine-Umgebung"
bash tools/windows-zip-test.sh "$zip"

schritt "Fertig"
