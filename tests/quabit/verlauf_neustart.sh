#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The history of numbers across a real restart of the program: Quabit copied
# into a folder of its own (Quabit.ini lies beside it), numbers typed with
# xdotool, "Schließen" (Alt+S); started again, Alt+Down opens the real list,
# the older entry is chosen with Down and Enter, and its address, in the
# layout it was converted in, is read from the clipboard with xclip.
# Run under an X server with a window manager (mit_openbox.sh).
# Exit code 77 (skipped) without DISPLAY, xdotool or xclip.
#
# Usage: verlauf_neustart.sh QUABIT [BILD.png]   (BILD: the open list, for a look)
set -euo pipefail
programm=$1
bild=${2:-}
[ -n "${DISPLAY:-}" ] || { echo "kein X-Server: übersprungen"; exit 77; }
for werkzeug in xdotool xclip; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug fehlt: übersprungen"; exit 77; }
done
ordner=$(mktemp -d)
pid=""
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT
fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$ordner/Quabit.ini" ] && tr -d '\r' <"$ordner/Quabit.ini" >&2
    exit 1
}

cp "$programm" "$ordner/Quabit"
# Layout "alte Struktur"; position saving off, so the close keeps SIN_Art as it is.
printf '%s\r\n' "[Fenster]" "Pos_x=100" "Pos_y=100" "Pos_save=0" "SIN_Art=0" \
    "[Quabit]" "DB2_save=0" "DB2_Pfad=C:\\*.com" "DB18_save=0" "DB18_Pfad=C:\\*.spf" >"$ordner/Quabit.ini"

ablage() { xclip -o -selection clipboard 2>/dev/null || true; }
# xclip stays as the owner of the clipboard: not on our output.
leere_ablage() { echo -n leer | xclip -selection clipboard >/dev/null 2>&1; }
warte_auf_ablage() { # TEXT, within 20 s
    for _ in $(seq 80); do
        [ "$(ablage)" = "$1" ] && return 0
        sleep 0.25
    done
    return 1
}
warte_auf_neue_ablage() { # anything but "leer", within 20 s
    for _ in $(seq 80); do
        [ -n "$(ablage)" ] && [ "$(ablage)" != leer ] && return 0
        sleep 0.25
    done
    return 1
}

fenster() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Starts the program and waits until its main window (caption a blank) is
# active with the splash gone; its first activation has converted 700000.
starte() { # ADDRESS of 700000 in the stored layout
    leere_ablage
    "$ordner/Quabit" >"$ordner/quabit.out" 2>&1 &
    pid=$!
    warte_auf_ablage "$1" || fehler "Start: Zwischenablage '$(ablage)' statt '$1'"
    # The splash stands over the main window for 2.5 s: first both, then one.
    for _ in $(seq 30); do [ "$(fenster)" -ge 2 ] && break; sleep 0.1; done
    for _ in $(seq 100); do [ "$(fenster)" -le 1 ] && break; sleep 0.1; done
    local haupt
    haupt=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^ $' | head -n 1)
    xdotool windowactivate --sync "$haupt" 2>/dev/null || xdotool windowfocus --sync "$haupt"
    sleep 0.5
}
beende() {
    xdotool key alt+s
    local rc=0
    wait "$pid" || rc=$?
    pid=""
    [ "$rc" = 0 ] || fehler "Quabit endete mit $rc"
}
tippe() { # NUMBER; Enter converts it
    leere_ablage
    xdotool type --delay 60 "$1"
    xdotool key Return
}
verlauf_im_ini() { tr -d '\r' <"$ordner/Quabit.ini" | sed -n '/^\[Verlauf\]/,/^\[/p' | grep '^Nummer' | tr '\n' ' '; }

# First run: two numbers in "alte Struktur".
starte "DB2.DBX 180.0"
tippe 510102
warte_auf_neue_ablage || fehler "510102 nicht gewandelt"
alt=$(ablage) # its address in "alte Struktur"
[ "$alt" != "DB2.DBX 312.2" ] || fehler "510102 in der neuen Struktur gewandelt"
tippe 700100
warte_auf_neue_ablage || fehler "700100 nicht gewandelt"
beende
[ "$(verlauf_im_ini)" = "Nummer1=700100,0 Nummer2=510102,0 " ] || fehler "Verlauf nach dem ersten Lauf: '$(verlauf_im_ini)'"
echo "erster Lauf: $(verlauf_im_ini)"

# Second run in "neue Struktur": the older entry, chosen from the real list,
# comes back in its own layout.
sed -i 's/^SIN_Art=0/SIN_Art=1/' "$ordner/Quabit.ini"
starte "DB2.DBX 554.0"
leere_ablage
xdotool key alt+Down
sleep 0.5
[ -n "$bild" ] && import -window root "$bild"
xdotool key Down Return
warte_auf_ablage "$alt" || fehler "Wahl aus dem Verlauf: '$(ablage)' statt '$alt'"
beende
[ "$(verlauf_im_ini)" = "Nummer1=510102,0 Nummer2=700100,0 " ] || fehler "Verlauf nach dem zweiten Lauf: '$(verlauf_im_ini)'"
grep -q '^SIN_Art=1' <(tr -d '\r' <"$ordner/Quabit.ini") || fehler "SIN_Art geändert"
echo "zweiter Lauf: 510102 aus dem Verlauf -> «$alt»; $(verlauf_im_ini)"
