#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The Windows zip as a technician gets it: unpacked into an empty folder and
# started under a fresh Wine prefix, with nothing from the build tree or the Qt
# cache on the DLL search path. Checks the command-line program, the first start
# of Quabit.exe (box, hidden Quabit.ini in CR LF, «DB2.DBX 554.0» on the
# clipboard, close writes) and Quabit_lite.exe.
#
# Usage: tools/windows-zip-test.sh ZIP    (needs DISPLAY, xdotool, xclip; Wine)
set -euo pipefail
zip=$(realpath "$1")
arbeit=$(mktemp -d)
export WINEPREFIX=$arbeit/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
aufraeumen() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

(cd "$arbeit" && unzip -q "$zip")
ordner=$arbeit/Quabit
[ -f "$ordner/Quabit.exe" ] || fehler "Quabit/Quabit.exe fehlt im Paket"
wine wineboot --init >/dev/null 2>&1

# quabit-cli under cmd, as in the Windows console.
aus=$(cd "$ordner" && wine cmd /c "quabit-cli.exe db2 510102" 2>/dev/null | tr -d '\r')
[[ $aus == 510102$'\t'"DB2.DBX 312.2"$'\t'* ]] || fehler "quabit-cli: '$aus'"
echo "quabit-cli.exe db2 510102: $aus"

fenster_warten() { # NAME -> window id, within 60 s
  local id=""
  for _ in $(seq 120); do
    # The newest of them: the box comes after the splash of the same name.
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}
clipboard_warten() { # TEXT, within 20 s
  for _ in $(seq 40); do
    [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.5
  done
  return 1
}

# Quabit.exe, first start: the box about the default values, then the main window.
# xclip stays as the owner of the clipboard: not on our output.
echo -n "leer" | xclip -selection clipboard >/dev/null 2>&1
(cd "$ordner" && wine Quabit.exe >"$arbeit/quabit.out" 2>&1; echo $? >"$arbeit/quabit.rc") &
for _ in $(seq 60); do [ -f "$ordner/Quabit.ini" ] && break; sleep 0.5; done
[ -f "$ordner/Quabit.ini" ] || fehler "Quabit.ini fehlt neben Quabit.exe"
sleep 2
box=$(fenster_warten "^Quabit$") || fehler "kein Hinweisfenster beim ersten Start"
# No window manager: focus the window directly.
xdotool windowfocus --sync "$box" key Return
clipboard_warten "DB2.DBX 554.0" || fehler "Zwischenablage: '$(xclip -o -selection clipboard)'"
echo "Quabit.exe: Zwischenablage «$(xclip -o -selection clipboard)»"
attrib=$(cd "$ordner" && wine cmd /c "attrib Quabit.ini" 2>/dev/null | tr -d '\r')
[[ ${attrib:0:12} == *H* ]] || fehler "Quabit.ini nicht versteckt: '$attrib'"
head -c 200 "$ordner/Quabit.ini" | grep -q $'\r$' || fehler "Quabit.ini ohne CR LF"
echo "Quabit.ini: $attrib"
# A number typed into the main window (its caption is a blank), then
# "Schließen" (Alt+S), which writes the close-time values and ends the program.
haupt=$(fenster_warten "^ $") || fehler "kein Hauptfenster"
xdotool windowfocus --sync "$haupt"
xdotool type --delay 100 510102
xdotool key Return
clipboard_warten "DB2.DBX 312.2" || fehler "510102: '$(xclip -o -selection clipboard)'"
echo "Quabit.exe: 510102 -> «$(xclip -o -selection clipboard)»"
xdotool key alt+s
for _ in $(seq 60); do [ -f "$arbeit/quabit.rc" ] && break; sleep 0.5; done
[ "$(cat "$arbeit/quabit.rc" 2>/dev/null)" = 0 ] || fehler "Quabit.exe endete nicht mit 0"
grep -q "^SIN_Art" "$ordner/Quabit.ini" || fehler "Quabit.ini ohne SIN_Art"
echo "Quabit.exe: beendet mit 0"

# Quabit_lite.exe: a typed number is converted by "Bit" (Enter does not
# convert there), the address lands on the clipboard; "Exit" ends it with 0.
# xclip stays as the owner of the clipboard: not on our output.
echo -n "leer" | xclip -selection clipboard >/dev/null 2>&1
(cd "$ordner" && wine Quabit_lite.exe >/dev/null 2>&1; echo $? >"$arbeit/lite.rc") &
lite=$(fenster_warten "^Quabit Lite$") || fehler "Quabit_lite: kein Fenster"
sleep 1
xdotool windowfocus --sync "$lite"
xdotool mousemove --window "$lite" 150 20 click 1 # the number field
xdotool type --delay 100 510102
xdotool mousemove --window "$lite" 231 20 click 1 # "Bit"
clipboard_warten "DB2.DBX 312.2" || fehler "Quabit_lite 510102: '$(xclip -o -selection clipboard)'"
echo "Quabit_lite.exe: 510102 -> «$(xclip -o -selection clipboard)»"
xdotool mousemove --window "$lite" 291 36 click 1 # "Exit"
for _ in $(seq 60); do [ -f "$arbeit/lite.rc" ] && break; sleep 0.5; done
[ "$(cat "$arbeit/lite.rc" 2>/dev/null)" = 0 ] || fehler "Quabit_lite.exe endete nicht mit 0"
echo "Quabit_lite.exe: beendet mit 0"
echo "Paket in frischer Wine-Umgebung: in Ordnung"
