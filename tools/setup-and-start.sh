#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and starts Quabit.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/pakete.sh
# A desktop needs a program that opens Quabit.pdf ("Hilfe"); the tests do not.
tools/pakete.sh tools/debian-pakete-desktop.txt
cmake --preset dev
cmake --build --preset dev
exec build/quabit/Quabit
