#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Trägt Quabit und Quabit Lite aus dem Ordner, in dem dieses Skript liegt, in das
# Anwendungsmenü des Benutzers ein, oder nimmt sie wieder heraus.
#
#   ./menue-eintrag.sh               eintragen (nach dem Verschieben des Ordners erneut aufrufen)
#   ./menue-eintrag.sh --entfernen   austragen
#
# Schreibt nur in den eigenen Benutzerordner: $XDG_DATA_HOME/applications und
# $XDG_DATA_HOME/icons/hicolor (ohne XDG_DATA_HOME: ~/.local/share).
set -eu

ordner=$(cd "$(dirname "$0")" && pwd -P)
daten=${XDG_DATA_HOME:-$HOME/.local/share}
anwendungen=$daten/applications
symbole=$daten/icons/hicolor
eintraege="quabit quabit-lite"

# Exec of a desktop entry: the path in double quotes, with \ " ` $ escaped, % doubled,
# and then every backslash doubled once more because the value is a string.
exec_wert() {
    printf '"%s"' "$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')" | sed -e 's/\\/\\\\/g'
}
# Other string values: only the backslash is escaped.
text_wert() {
    printf '%s' "$1" | sed -e 's/\\/\\\\/g'
}

melde_aenderung() {
    if command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$anwendungen" 2>/dev/null || true
    fi
}

case "${1:-}" in
--entfernen | entfernen)
    for e in $eintraege; do
        rm -f "$anwendungen/$e.desktop"
    done
    for bild in "$ordner"/icons/hicolor/*/apps/quabit.png; do
        [ -e "$bild" ] || continue
        groesse=$(basename "$(dirname "$(dirname "$bild")")")
        rm -f "$symbole/$groesse/apps/quabit.png"
    done
    melde_aenderung
    # What the entry made and nothing else holds any more goes too: the icon folders
    # and the desktop database's cache once it lists nothing.
    for bild in "$ordner"/icons/hicolor/*/apps/quabit.png; do
        [ -e "$bild" ] || continue
        groesse=$(basename "$(dirname "$(dirname "$bild")")")
        rmdir "$symbole/$groesse/apps" "$symbole/$groesse" 2>/dev/null || true
    done
    rmdir "$symbole" "$daten/icons" 2>/dev/null || true
    if [ -f "$anwendungen/mimeinfo.cache" ] && [ "$(grep -cv '^\[MIME Cache\]$' "$anwendungen/mimeinfo.cache")" -eq 0 ]; then
        rm -f "$anwendungen/mimeinfo.cache"
    fi
    rmdir "$anwendungen" 2>/dev/null || true
    echo "Quabit ist aus dem Anwendungsmenü entfernt."
    ;;
"" | eintragen)
    for programm in Quabit Quabit_lite; do
        if [ ! -x "$ordner/$programm" ]; then
            echo "menue-eintrag.sh: $ordner/$programm fehlt; das Skript muss im Programmordner liegen." >&2
            exit 1
        fi
    done
    mkdir -p "$anwendungen"
    for e in $eintraege; do
        case $e in
        quabit) programm=Quabit ;;
        *) programm=Quabit_lite ;;
        esac
        ziel=$anwendungen/$e.desktop
        neu=$ziel.neu.$$
        sed -e "/^Exec=/d" -e "/^TryExec=/d" -e "/^Path=/d" "$ordner/$e.desktop" > "$neu"
        {
            printf 'Exec=%s\n' "$(exec_wert "$ordner/$programm")"
            printf 'TryExec=%s\n' "$(text_wert "$ordner/$programm")"
            printf 'Path=%s\n' "$(text_wert "$ordner")"
        } >> "$neu"
        mv -f "$neu" "$ziel"
    done
    for bild in "$ordner"/icons/hicolor/*/apps/quabit.png; do
        [ -e "$bild" ] || continue
        groesse=$(basename "$(dirname "$(dirname "$bild")")")
        mkdir -p "$symbole/$groesse/apps"
        cp -f "$bild" "$symbole/$groesse/apps/quabit.png"
    done
    melde_aenderung
    echo "Quabit und Quabit Lite stehen im Anwendungsmenü (Programmordner: $ordner)."
    ;;
*)
    echo "Aufruf: $0 [--entfernen]" >&2
    exit 2
    ;;
esac
