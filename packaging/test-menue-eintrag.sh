#!/bin/sh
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
[ "$(ls "$XDG_DATA_HOME/applications" | grep -c desktop)" -eq 2 ] || fehler "Einträge nach zweitem Eintragen"

"$ordner/menue-eintrag.sh" --entfernen >/dev/null
[ ! -e "$XDG_DATA_HOME/applications/quabit.desktop" ] || fehler "quabit.desktop nicht entfernt"
[ ! -e "$XDG_DATA_HOME/applications/quabit-lite.desktop" ] || fehler "quabit-lite.desktop nicht entfernt"
[ -z "$(find "$XDG_DATA_HOME/icons" -name quabit.png)" ] || fehler "Symbole nicht entfernt"

if "$ordner/menue-eintrag.sh" --falsch >/dev/null 2>&1; then fehler "falscher Aufruf angenommen"; fi
echo "menue-eintrag.sh: in Ordnung"
