#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# quabit-cli's bash completion, sourced into a plain bash: what Tab offers
# after a few beginnings (commands, options, layouts, db18's arrays, file
# names with a blank, a folder).
#   test-vervollstaendigung.sh QUABIT-CLI.BASH
set -eu
skript=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

mkdir "$tmp/Ordner"
: >"$tmp/ALARM.COM"
: >"$tmp/Alarme mit Blank.ts"
: >"$tmp/Quabit.ini"
cd "$tmp"

# shellcheck source=/dev/null
. "$skript"
complete -p quabit-cli >/dev/null || fehler "keine Vervollständigung für quabit-cli"

# What Tab offers for the words given (the last one being completed), sorted
# and joined by "|".
angebot() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    _quabit_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd '|'
}

pruefe() {
    local erwartet=$1
    shift
    local ist
    ist=$(angebot "$@")
    [[ $ist == "$erwartet" ]] || fehler "quabit-cli ${*:2}<Tab>: erwartet '$erwartet', bekommen '$ist'"
}

pruefe "adresse" quabit-cli a
pruefe "db18|db2" quabit-cli db
pruefe "--help|--version" quabit-cli --
pruefe "--layout" quabit-cli db2 --json 700000 --l
pruefe "--json" quabit-cli symbol --j
pruefe "--null" quabit-cli adresse --layout 0 --n
pruefe "--csv" quabit-cli liste --c
pruefe "--nummern" quabit-cli liste --n
pruefe "--help|--json|--layout|--null|--settings|--text|-0|-h|-j|-l|-s|-t" quabit-cli db2 -
pruefe "0|1|2|3" quabit-cli liste -l ""
pruefe "2" quabit-cli db2 --layout 2
pruefe "SPL_DELTA.INSEP|SPL_DELTA.INSIP" quabit-cli db18 SPL_DELTA.IN
pruefe "" quabit-cli db18 4 1
# File names: the first value of text, liste and symbol, and after -s and -t.
pruefe "ALARM.COM|Alarme mit Blank.ts" quabit-cli liste A
pruefe "Alarme mit Blank.ts" quabit-cli text --json Alarme
pruefe "Ordner" quabit-cli symbol O
pruefe "Quabit.ini" quabit-cli db2 -l 3 -s Q
pruefe "ALARM.COM" quabit-cli db2 --text AL
# --nummern takes numbers or "-", and the file follows its value.
pruefe "-" quabit-cli liste --nummern ""
pruefe "ALARM.COM" quabit-cli liste --nummern - AL
pruefe "" quabit-cli text ALARM.COM 7
pruefe "" quabit-cli db2 7
pruefe "" quabit-cli unbekannt A
echo "Vervollständigung: in Ordnung"
