#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Installs the Debian packages of a list (default tools/debian-pakete.txt) that are missing.
set -euo pipefail
liste="${1:-$(dirname "$0")/debian-pakete.txt}"
mapfile -t pakete < <(grep -v '^\s*#' "$liste" | awk 'NF {print $1}')
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
echo "Installiere: ${fehlend[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
