#!/usr/bin/env bash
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

schritt "Bauen und testen"
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

# The same tests once more with AddressSanitizer and UndefinedBehaviorSanitizer;
# the preset carries their options and the leak suppressions (tools/lsan.supp).
schritt "Sanitizer-Build (ASan + UBSan) und Tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

schritt "Fuzz-Kurzlauf"
fuzz/run.sh "${QUABIT_FUZZ_SEKUNDEN:-30}"
schritt "Fertig"
