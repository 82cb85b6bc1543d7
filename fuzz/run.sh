#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 (ASan + UBSan) and runs each for the
# given number of seconds (default 30). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-30}
build=build-fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
for ziel in db2 text ts symbol ini; do
  korpus=$(mktemp -d)
  cp fuzz/korpus/$ziel/* "$korpus"/
  echo "fuzz_$ziel: ${sekunden}s"
  log=$(mktemp)
  if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      $build/fuzz/fuzz_$ziel -max_total_time="$sekunden" -max_len=4096 -artifact_prefix="$build/" \
      "$korpus" >"$log" 2>&1; then
    grep -A30 -E '==[0-9]+==ERROR|runtime error|deadly signal' "$log" | head -60
    echo "fuzz_$ziel: Befund, Eingabe in $build/"
    exit 1
  fi
  grep -E '^Done' "$log" || true
  rm -rf "$korpus" "$log"
done
echo "fuzz: keine Befunde"
