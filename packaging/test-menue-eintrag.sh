#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# menue-eintrag.sh in a program folder whose path has a blank and a percent sign:
# the entries land in XDG_DATA_HOME, point into that folder with a valid Exec line,
# and --entfernen takes them and the icons away again.
#   test-menue-eintrag.sh PACKAGING_ORDNER [DESKTOP_FILE_VALIDATE]
set -eu
quelle=$1
pruefer=${2:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

ordner="$tmp/Service Laptop 100%/Quabit"
mkdir -p "$ordner"
cp "$quelle/menue-eintrag.sh" "$quelle/quabit.desktop" "$quelle/quabit-lite.desktop" "$ordner/"
cp -R "$quelle/icons" "$ordner/icons"
printf '#!/bin/sh\n' > "$ordner/Quabit"
printf '#!/bin/sh\n' > "$ordner/Quabit_lite"
chmod +x "$ordner/Quabit" "$ordner/Quabit_lite" "$ordner/menue-eintrag.sh"

export XDG_DATA_HOME="$tmp/daten"
# Called from elsewhere through a relative path: the folder comes from the script's own place.
(cd "$tmp" && "./Service Laptop 100%/Quabit/menue-eintrag.sh" >/dev/null)

for e in quabit quabit-lite; do
    datei="$XDG_DATA_HOME/applications/$e.desktop"
    [ -f "$datei" ] || fehler "$datei fehlt"
    [ -z "$pruefer" ] || "$pruefer" "$datei" || fehler "$datei ist kein gültiger Desktop-Eintrag"
done
erwartet="Exec=\"$tmp/Service Laptop 100%%/Quabit/Quabit\""
grep -qxF "$erwartet" "$XDG_DATA_HOME/applications/quabit.desktop" ||
    fehler "Exec-Zeile: $(grep '^Exec=' "$XDG_DATA_HOME/applications/quabit.desktop") statt $erwartet"
grep -qxF "TryExec=$ordner/Quabit_lite" "$XDG_DATA_HOME/applications/quabit-lite.desktop" ||
    fehler "TryExec-Zeile von quabit-lite.desktop"
[ "$(grep -c '^Exec=' "$XDG_DATA_HOME/applications/quabit.desktop")" -eq 1 ] || fehler "mehr als eine Exec-Zeile"
anzahl=$(find "$XDG_DATA_HOME/icons/hicolor" -name quabit.png | wc -l)
[ "$anzahl" -eq "$(find "$ordner/icons/hicolor" -name quabit.png | wc -l)" ] || fehler "Symbole: $anzahl kopiert"
[ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/quabit.png" ] || fehler "48x48-Symbol fehlt"

# Registering again (after moving the folder) replaces the entries.
"$ordner/menue-eintrag.sh" >/dev/null
[ "$(find "$XDG_DATA_HOME/applications" -mindepth 1 -maxdepth 1 -name '*desktop*' | wc -l)" -eq 2 ] || fehler "Einträge nach zweitem Eintragen"

"$ordner/menue-eintrag.sh" --entfernen >/dev/null
[ ! -e "$XDG_DATA_HOME/applications/quabit.desktop" ] || fehler "quabit.desktop nicht entfernt"
[ ! -e "$XDG_DATA_HOME/applications/quabit-lite.desktop" ] || fehler "quabit-lite.desktop nicht entfernt"
[ ! -e "$XDG_DATA_HOME/icons" ] || fehler "Symbolordner blieben: $(find "$XDG_DATA_HOME/icons" | head -n 5)"
[ -z "$(find "$XDG_DATA_HOME" -mindepth 1)" ] || fehler "es blieb: $(find "$XDG_DATA_HOME" -mindepth 1 | head -n 5)"

# Beside another program's entry and icon: those stay, with their folders.
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/icons/hicolor/48x48/apps"
printf '[Desktop Entry]\nType=Application\nName=Anderes\nExec=anderes\nMimeType=text/x-anderes;\n' \
    > "$XDG_DATA_HOME/applications/anderes.desktop"
: > "$XDG_DATA_HOME/icons/hicolor/48x48/apps/anderes.png"
"$ordner/menue-eintrag.sh" >/dev/null
"$ordner/menue-eintrag.sh" --entfernen >/dev/null
[ -f "$XDG_DATA_HOME/applications/anderes.desktop" ] || fehler "fremder Eintrag entfernt"
[ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/anderes.png" ] || fehler "fremdes Symbol entfernt"
if command -v update-desktop-database >/dev/null 2>&1; then
    grep -q anderes "$XDG_DATA_HOME/applications/mimeinfo.cache" || fehler "mimeinfo.cache des fremden Eintrags entfernt"
fi

if "$ordner/menue-eintrag.sh" --falsch >/dev/null 2>&1; then fehler "falscher Aufruf angenommen"; fi
echo "menue-eintrag.sh: in Ordnung"
