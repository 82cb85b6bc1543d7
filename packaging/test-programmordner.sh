#!/bin/sh
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The installed program folder, moved to a new place: every file is there, no
# program points into the build folder, quabit-cli converts, and Quabit creates
# Quabit.ini beside itself.
#   test-programmordner.sh CMAKE BUILDORDNER
set -eu
cmake=$1
build=$(cd "$2" && pwd -P)
tmp=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$tmp/installiert" >/dev/null
mkdir -p "$tmp/anderswo"
mv "$tmp/installiert/Quabit" "$tmp/anderswo/Quabit Kopie"
rm -rf "$tmp/installiert"
ordner="$tmp/anderswo/Quabit Kopie"

for datei in Quabit Quabit_lite quabit-cli Quabit.pdf LIESMICH.txt Lizenzen/Quabit.txt quabit.desktop quabit-lite.desktop \
    quabit.metainfo.xml quabit-lite.metainfo.xml \
    menue-eintrag.sh icons/hicolor/48x48/apps/quabit.png man/man1/quabit-cli.1 quabit-cli.bash; do
    [ -e "$ordner/$datei" ] || fehler "$datei fehlt im Programmordner"
done
for programm in Quabit Quabit_lite quabit-cli menue-eintrag.sh; do
    [ -x "$ordner/$programm" ] || fehler "$programm ist nicht ausführbar"
done
[ ! -e "$ordner/Quabit.ini" ] || fehler "Quabit.ini darf nicht mitgeliefert werden"

for programm in Quabit Quabit_lite quabit-cli; do
    if readelf -d "$ordner/$programm" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        fehler "$programm zeigt in den Buildordner: $(readelf -d "$ordner/$programm" | grep -E 'R(UN)?PATH')"
    fi
done

"$ordner/quabit-cli" db2 510102 | grep -qF "DB2.DBX 312.2" || fehler "quabit-cli rechnet nicht"
# With the folder on PATH, man finds the page in its man/ (man-db looks there).
if command -v man >/dev/null; then
    PATH="$ordner:$PATH" MANPATH='' LC_ALL=C.UTF-8 man -w quabit-cli 2>/dev/null | grep -qF "$ordner/man/man1/quabit-cli.1" ||
        fehler "man findet quabit-cli.1 im Programmordner nicht"
fi

# Started from another working folder: the settings file still lands beside the program.
(cd "$tmp" && exec "$ordner/Quabit") >"$tmp/quabit.log" 2>&1 &
pid=$!
i=0
while [ ! -s "$ordner/Quabit.ini" ] && [ $i -lt 600 ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
    i=$((i + 1))
done
[ -s "$ordner/Quabit.ini" ] || { cat "$tmp/quabit.log" >&2; fehler "Quabit.ini entstand nicht neben Quabit"; }
grep -q '^\[Fenster\]' "$ordner/Quabit.ini" || fehler "Quabit.ini ohne [Fenster]"
echo "Programmordner: in Ordnung"
