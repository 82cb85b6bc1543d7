#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The man page made from the help texts: man renders it without a warning, it
# has the sections of a German man page, and each command's section holds
# the command's options, examples and exit statuses as its --help says them.
#   test-manpage.sh QUABIT-CLI.1 QUABIT-CLI
set -eu
seite=$1
cli=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" >"$tmp/seite" 2>"$tmp/warnungen" ||
    fehler "man rendert $seite nicht"
[ ! -s "$tmp/warnungen" ] || { cat "$tmp/warnungen" >&2; fehler "man warnt bei $seite"; }
# Without hyphenation: every word of the help stays whole.
! grep -q "$(printf '\342\200\220')" "$tmp/seite" || fehler "Silbentrennung in der Seite"

for abschnitt in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN BEFEHLE RÜCKGABEWERT "SIEHE AUCH"; do
    grep -qx "$abschnitt" "$tmp/seite" || fehler "Abschnitt $abschnitt fehlt"
done
grep -q "^       quabit-cli - Alarmnummer in DB2-Bit" "$tmp/seite" || fehler "Bezeichnung fehlt"

for befehl in db2 adresse db18 text liste symbol; do
    # The command's part of the page: from its heading to the next.
    sed -n "/^   quabit-cli $befehl\$/,/^   quabit-cli \|^[A-Z]/p" "$tmp/seite" >"$tmp/$befehl"
    [ -s "$tmp/$befehl" ] || fehler "kein Abschnitt für $befehl"
    "$cli" "$befehl" --help >"$tmp/hilfe"
    # Each example and each call line as it stands; each option and exit status.
    sed -n '/^Beispiel/,/^$/p; /^Aufruf:/,/^$/p' "$tmp/hilfe" | sed -n 's/^  //p' >"$tmp/zeilen"
    sed -n 's/^  \(-[^ ].*[^ ]\)  .*/\1/p; s/^      \(--[a-z]*\)  .*/\1/p; s/^  \([012]\)  .*/\1 /p' "$tmp/hilfe" >>"$tmp/zeilen"
    [ "$(wc -l <"$tmp/zeilen")" -ge 5 ] || fehler "zu wenig aus der Hilfe von $befehl gelesen"
    while IFS= read -r zeile; do
        grep -qF -- "$zeile" "$tmp/$befehl" || fehler "$befehl: '$zeile' fehlt in der Seite"
    done <"$tmp/zeilen"
done
echo "Man-Seite: in Ordnung"
