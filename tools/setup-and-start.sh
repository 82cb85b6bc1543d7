#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quabit.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/pakete.sh
# A desktop needs a program that opens Quabit.pdf ("Hilfe"); the tests do not.
tools/pakete.sh tools/debian-pakete-desktop.txt
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUABIT_GUI=ON -DQUABIT_TESTS=ON
cmake --build build
exec build/quabit/Quabit
