#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/pakete.sh
jobs=$(nproc)

# Tests that need a real X server get one; the rest run offscreen.
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  for n in $(seq 90 120); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    break
  done
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT

start=$SECONDS
schritt() { echo; echo "=== $* ($((SECONDS - start)) s)"; }

# One format for all C++ sources (.clang-format); a difference fails the run.
schritt "Format (clang-format-14)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# Every file says under which licence it stands (SPDX lines, .reuse/dep5).
schritt "Lizenzangaben (reuse lint)"
if ! reuse lint -q; then
  reuse lint | tail -n 40
  exit 1
fi

# Every shell script at warning level: the named ones and those whose first
# line asks for a shell.
schritt "Shell-Skripte (shellcheck)"
{
  git ls-files '*.sh' '*.sh.in' '*.bash'
  git ls-files | while IFS= read -r f; do
    [ -f "$f" ] && head -n 1 "$f" | grep -qE '^#!.*[/ ](ba|da)?sh$' && echo "$f"
  done
} | sort -u | tr '\n' '\0' | xargs -0 shellcheck -S warning

# UTF-8 and LF everywhere but in the byte-exact files of .gitattributes.
schritt "Dateien (UTF-8, LF)"
python3 tools/dateien-pruefen.py

schritt "Bauen und testen"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

# Needs the compile database of the build above.
schritt "Statische Prüfung (clang-tidy-14)"
tools/clang-tidy.sh build

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer;
# the preset carries their options and the leak suppressions (tools/lsan.supp).
schritt "Sanitizer-Build (ASan + UBSan) und Tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

schritt "Fuzz-Kurzlauf"
fuzz/run.sh "${QUABIT_FUZZ_SEKUNDEN:-30}"

# The Windows programs where a Qt for Windows is at hand, finished or as the
# prebuilt archive that QUABIT_QT_ARCHIV names: built, every Windows test under
# Wine, the zip packed and tried under a fresh prefix. Building Qt itself
# takes longer than a run may; without it the Linux part decides the run.
schritt "Windows (Build, Tests unter Wine, Paket)"
set +e
qt_meldung=$(tools/windows-qt.sh --ohne-quellbau)
qt_code=$?
set -e
if [ $qt_code -eq 2 ]; then
  echo "Windows-Teil übersprungen: $(tail -n 1 <<<"$qt_meldung")"
elif [ $qt_code -ne 0 ]; then
  echo "$qt_meldung"
  exit $qt_code
else
  echo "$qt_meldung"
  bash tools/windows-test.sh
  # What --archiv would write from this Qt holds the files of the archive of
  # the same build (the same stamp): so a new archive builds and packs as well.
  qt=$(tail -n 1 <<<"$qt_meldung")
  if [ -n "${QUABIT_QT_ARCHIV:-}" ] && [ -f "$QUABIT_QT_ARCHIV" ] &&
    [ "$(tar -xJOf "$QUABIT_QT_ARCHIV" .quabit-fertig)" = "$(cat "$qt/.quabit-fertig")" ]; then
    diff <(tar -tJf "$QUABIT_QT_ARCHIV" | LC_ALL=C sort) <(tools/windows-qt.sh --archiv-liste "$qt" | LC_ALL=C sort)
    echo "Qt-Archiv: --archiv nähme dieselben $(tar -tJf "$QUABIT_QT_ARCHIV" | wc -l) Dateien wie $QUABIT_QT_ARCHIV"
  fi
fi
schritt "Fertig"
