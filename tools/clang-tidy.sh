#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# clang-tidy-14 (profile: .clang-tidy) over the sources that build with
# -Wshadow -Wconversion, i.e. the Qt-free libraries and quabit-cli, as the
# compile database of a configured build lists them. Fails on any finding.
#     tools/clang-tidy.sh [BUILD-FOLDER]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "$build/compile_commands.json fehlt (erst cmake --preset dev)"; exit 1; }

# The strict flags mark the files; generated ones (moc) stay out.
python3 - "$build/compile_commands.json" "$PWD" <<'PY' >"$build/clang-tidy-dateien"
import json, os, sys
quelle = sys.argv[2] + os.sep
dateien = {e["file"] for e in json.load(open(sys.argv[1]))
           if "-Wshadow" in e["command"] and e["file"].startswith(quelle)
           and not os.path.relpath(e["file"], quelle).startswith("build")}
print("\n".join(sorted(dateien)))
PY
[ -s "$build/clang-tidy-dateien" ] || { echo "keine Dateien mit -Wshadow in $build/compile_commands.json"; exit 1; }

# clang prints a count of suppressed warnings per file on stderr; only the findings matter.
xargs -a "$build/clang-tidy-dateien" -P "$(nproc)" -n 4 \
  clang-tidy-14 -p "$build" --quiet 2> >(grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
echo "clang-tidy: $(wc -l <"$build/clang-tidy-dateien") Dateien ohne Befund"
