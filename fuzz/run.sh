#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang-14 (ASan + UBSan) and runs each for the
# given number of seconds (default 30), as many at once as there are cores.
# Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-30}
build="$PWD/build-fuzz" # absolute: a target may change its working folder
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null

lauf() { # target: runs it on a copy of its corpus, prints the finding if any
  local ziel=$1 korpus log
  korpus=$(mktemp -d)
  log=$(mktemp)
  cp fuzz/korpus/"$ziel"/* "$korpus"/
  if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      $build/fuzz/fuzz_"$ziel" -max_total_time="$sekunden" -max_len=4096 -artifact_prefix="$build/fuzz_$ziel-" \
      "$korpus" >"$log" 2>&1; then
    grep -A30 -E '==[0-9]+==ERROR|runtime error|deadly signal' "$log" | head -60
    echo "fuzz_$ziel: Befund, Eingabe in $build/"
    rm -rf "$korpus" "$log"
    return 1
  fi
  echo "fuzz_$ziel (${sekunden}s): $(grep -E '^Done' "$log" || echo '?')"
  rm -rf "$korpus" "$log"
}
export -f lauf
export build sekunden
# The targets as fuzz/CMakeLists.txt lists them.
tr ';' '\n' <$build/fuzz/ziele.txt | xargs -P "$(nproc)" -I{} bash -c 'lauf {}'
echo "fuzz: keine Befunde"
