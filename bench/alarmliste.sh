#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# The window "Alarmliste" over a file of 100,000 alarms (*.COM and TS): the
# time until its table holds every row (and the longest the window's thread
# was held up meanwhile), one filter pass for a word and one for 1,000 numbers
# pasted at once, each as a ratio to grep -c over the same file in the same
# run (so the figures hold on any machine). Prints figures only; asserts
# nothing.
#
#   bench/alarmliste.sh        builds bench_alarmliste (Release) and measures
#                              (also called by bench/run.sh)
#   QUABIT_BENCH_DIR=...       work folder (default: $TMPDIR/quabit-bench)
#   QUABIT_BENCH_RUNS=N        runs per measurement, the best counts (default 5)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arbeit=${QUABIT_BENCH_DIR:-${TMPDIR:-/tmp}/quabit-bench}
build=$arbeit/build-liste
daten=$arbeit/daten
runs=${QUABIT_BENCH_RUNS:-5}
mkdir -p "$build" "$daten"
export LC_ALL=C

echo "== Bauen (Release) in $build"
cmake -S "$repo" --preset bench -B "$build" -DQUABIT_TESTS=OFF >/dev/null
ninja -C "$build" bench_alarmliste >/dev/null
liste=$build/bench/bench_alarmliste

# ---- data ---------------------------------------------------------------------
com=$daten/alarme_100000.com
ts=$daten/alarme_100000.ts
wort=hydraulikdruck
if [[ ! -s $com || ! -s $ts ]]; then
    echo "== Testdaten erzeugen in $daten"
    python3 - "$com" "$ts" <<'PY'
import sys
com, ts = sys.argv[1:3]
ANZAHL = 100000
texte = ["Schutztür offen", "Not-Halt ausgelöst", "Kühlmittelstand zu niedrig", "Späneförderer überlastet",
         "Hydraulikdruck fehlt", "Werkzeugwechsel nicht beendet", "Spindel nicht in Position",
         "Schmierung: Füllstand prüfen", "Achse nicht referenziert", "Luftdruck zu gering",
         "Beispieltext für eine längere Meldung mit Zusatzinformation"]
# Every number once, spread over 510000..699999, as a machine's file holds them.
eintraege = [(510000 + (i * 7919) % 190000, "%s %d" % (texte[i % len(texte)], i % 97)) for i in range(ANZAHL)]
with open(com, "wb") as f:
    for nr, text in eintraege:
        f.write(b'%06d 0 0 "%s"\r\n' % (nr, text.encode("cp1252")))
with open(ts, "w", encoding="utf-8", newline="\n") as f:
    f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">\n'
            "<context>\n    <name>my_oem_plc_alarms_context</name>\n")
    for nr, text in eintraege:
        f.write("    <message>\n        <source>%06d/PLC/PMC</source>\n"
                "        <translation>%s</translation>\n    </message>\n" % (nr, text))
    f.write("</context>\n</TS>\n")
PY
fi
# 1,000 numbers as pasted from an alarm log: 900 of the file in an order of
# their own, 100 it has none of.
nummern=$daten/nummern_1000.txt
if [[ ! -s $nummern ]]; then
    python3 - "$nummern" <<'PY'
import sys
with open(sys.argv[1], "w") as f:
    for k in range(900):
        i = (k * 104729) % 100000
        f.write("%06d\n" % (510000 + (i * 7919) % 190000))
    for k in range(100):
        f.write("%06d\n" % (700000 + k))
PY
fi
nummernText=$(tr '\n' ' ' <"$nummern")

cat "$com" "$ts" >/dev/null # page cache warm

echo
tabellenzeile "-48 12 12 10" "Messung (beste von $runs)" "Zeit" "grep -c" "Verhältnis"
for datei in "$com" "$ts"; do
    name=$(basename "$datei")
    read -r t_oeffnen t_filter zeilen gefunden t_sperre < <(QT_QPA_PLATFORM=offscreen "$liste" "$datei" "$wort" "$runs" 2>/dev/null)
    # grep -c: the alarm lines once, and the word without case.
    if [[ $datei == *.ts ]]; then muster='<source>[0-9]'; else muster='^[0-9]'; fi
    t_grep=$(bestzeit grep -c "$muster" "$datei")
    t_grepw=$(bestzeit grep -c -i -F "$wort" "$datei")
    tabellenzeile "-48 12 12 10" "Liste öffnen, $zeilen Zeilen ($name)" \
        "$(ms "$t_oeffnen")" "$(ms "$t_grep")" "$(verhaeltnis "$t_oeffnen" "$t_grep")"
    tabellenzeile "-48 12 12 10" "  längste Sperre des Fensters dabei" \
        "$(ms "$t_sperre")" "$(ms "$t_grep")" "$(verhaeltnis "$t_sperre" "$t_grep")"
    tabellenzeile "-48 12 12 10" "ein Filterlauf '$wort', $gefunden Treffer" \
        "$(ms "$t_filter")" "$(ms "$t_grepw")" "$(verhaeltnis "$t_filter" "$t_grepw")"
    # Several numbers: the reference is grep with all of them as fixed strings.
    read -r _ t_nummern _ n_gefunden _ < <(QT_QPA_PLATFORM=offscreen "$liste" "$datei" "$nummernText" "$runs" 2>/dev/null)
    t_grepn=$(bestzeit grep -c -F -f "$nummern" "$datei")
    tabellenzeile "-48 12 12 10" "ein Filterlauf 1000 Nummern, $n_gefunden aus der Datei" \
        "$(ms "$t_nummern")" "$(ms "$t_grepn")" "$(verhaeltnis "$t_nummern" "$t_grepn")"
done
echo
echo "Dateien: $(du -k "$com" | cut -f1) KiB *.COM, $(du -k "$ts" | cut -f1) KiB TS, je 100000 Alarme"
