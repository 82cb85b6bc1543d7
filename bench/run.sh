#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Speed of the two reference-file readers and of the batch conversion, each as
# a ratio to a plain tool over the same data in the same run (so the figures
# hold on any machine), db2 --text over many numbers as a ratio to liste of
# the same file, then the alarm list over 100,000 alarms
# (bench/alarmliste.sh) and the start-up of the two programs (bench/start.sh).
# Prints figures only; asserts nothing.
#
#   bench/run.sh            builds quabit-cli (Release) and measures
#   QUABIT_BENCH_DIR=...    work folder (default: $TMPDIR/quabit-bench)
#   QUABIT_BENCH_RUNS=N     runs per measurement, the best counts (default 5)
#   (bench/start.sh lists its own settings)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arbeit=${QUABIT_BENCH_DIR:-${TMPDIR:-/tmp}/quabit-bench}
build=$arbeit/build
daten=$arbeit/daten
runs=${QUABIT_BENCH_RUNS:-5}
mkdir -p "$build" "$daten"
export LC_ALL=C

if [[ ! -x /usr/bin/time ]]; then
    if [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
        apt-get install -y -qq time >/dev/null
    else
        echo "bench/run.sh: /usr/bin/time fehlt (Debian-Paket time: sudo apt-get install time)" >&2
        exit 1
    fi
fi

echo "== Bauen (Release) in $build"
cmake -S "$repo" --preset bench -B "$build" -DQUABIT_TESTS=OFF >/dev/null
ninja -C "$build" quabit-cli >/dev/null
cli=$build/cli/quabit-cli

# ---- data ---------------------------------------------------------------------
alarme=$daten/alarme_64MiB.com
save=$daten/save_64MiB.spf
nummern=$daten/nummern.txt
ziel_nummer=700777
ziel_name='$A_OUTSE[33]'
ziel_symbol=Tuer_Schutz_links_zu

if [[ ! -s $alarme || ! -s $save || ! -s $nummern ]]; then
    echo "== Testdaten erzeugen in $daten"
    python3 - "$alarme" "$save" "$nummern" <<'PY'
import random, sys
alarme, save, nummern = sys.argv[1:4]
GROESSE = 64 * 1024 * 1024
rnd = random.Random(4711)

# Alarm-text file: "<number> 0 0 "<text>"" CR LF, Windows-1252; the one line
# for 700777 sits near the end, every other number lies in 510000..699999.
texte = [b"Schutzt\xfcr offen", b"Not-Halt ausgel\xf6st", b"K\xfchlmittelstand zu niedrig",
         b"Sp\xe4nef\xf6rderer \xfcberlastet", b"Hydraulikdruck fehlt", b"Werkzeugwechsel nicht beendet",
         b"Spindel nicht in Position", b"Schmierung: F\xfcllstand pr\xfcfen", b"Achse nicht referenziert",
         b"Luftdruck zu gering", b"Beispieltext f\xfcr eine l\xe4ngere Meldung mit Zusatzinformation"]
with open(alarme, "wb") as f:
    n, i, ziel_gesetzt = 0, 0, False
    while n < GROESSE:
        if not ziel_gesetzt and n > GROESSE * 0.98:
            zeile = b'700777 0 0 "Schutzt\xfcr links offen - Bereich sichern"\r\n'
            ziel_gesetzt = True
        else:
            nr = 510000 + (i * 7919) % 190000
            zeile = b'%06d 0 0 "%s %d"\r\n' % (nr, texte[i % len(texte)], i % 97)
            i += 1
        f.write(zeile)
        n += len(zeile)

# Safety program: NC lines, comments, DEFINE ... AS $A_...[n] of other signals;
# the definition sought near the end.
var = ["$A_INSE", "$A_OUTSE", "$A_INSI", "$A_OUTSI", "$A_MARKERSI",
       "$A_DELTA.INSE", "$A_DELTA.OUTSE", "$A_DELTA.INSI", "$A_DELTA.OUTSI", "$A_DELTA.MARKERSI"]
def signal():
    while True:
        s = "%s[%d]" % (rnd.choice(var), rnd.randint(1, 64))
        if s != "$A_OUTSE[33]":
            return s
with open(save, "wb") as f:
    n, k, ziel_gesetzt = 0, 0, False
    while n < GROESSE:
        r = rnd.random()
        if not ziel_gesetzt and n > GROESSE * 0.98:
            zeile = "DEFINE Tuer_Schutz_links_zu AS $A_OUTSE[33] ; Schutztuer links\n"
            ziel_gesetzt = True
        elif r < 0.25:
            zeile = "; Sicherheitsfunktion %d: Pruefung der Schutzeinrichtung Bereich %d\n" % (k, k % 17)
        elif r < 0.45:
            zeile = "DEFINE SIG_%d_%s AS %s ; Signal %d\n" % (k, rnd.choice(["NH", "TS", "ZU", "FR"]), signal(), k)
        elif r < 0.75:
            zeile = "N%d IDS=%d DO $A_OUTSI[%d]=%s AND NOT %s\n" % (10 * k, k % 250, rnd.randint(1, 64), signal(), signal())
        else:
            zeile = "N%d $A_MARKERSI[%d]=%s OR %s\n" % (10 * k, rnd.randint(1, 64), signal(), signal())
        k += 1
        f.write(zeile.encode("cp1252"))
        n += len(zeile)

with open(nummern, "w", newline="\n") as f:
    f.write("".join("%06d\n" % i for i in range(1000000)))
PY
fi

# ---- measuring ----------------------------------------------------------------
# Peak resident memory in KiB.
spitze() {
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

cat "$alarme" "$save" >/dev/null # page cache warm

echo "== Ergebnisse prüfen"
"$cli" text "$alarme" "$ziel_nummer"
"$cli" symbol "$save" "$ziel_name"
[[ $("$cli" symbol "$save" "$ziel_name") == "$ziel_symbol" ]] || { echo "bench/run.sh: Symbol nicht gefunden" >&2; exit 1; }

echo
tabellenzeile "-40 12 12 10 14 14" "Messung (beste von $runs)" "Zeit" "Vergleich" "Verhältnis" "Speicher" "Vergleich"

# sucheText vs grep -c on the line head
t_text=$(bestzeit "$cli" text "$alarme" "$ziel_nummer")
t_grep1=$(bestzeit grep -c "^$ziel_nummer" "$alarme")
m_text=$(spitze "$cli" text "$alarme" "$ziel_nummer")
m_grep1=$(spitze grep -c "^$ziel_nummer" "$alarme")
tabellenzeile "-40 12 12 10 14 14" "sucheText (text) / grep -c ^NR" \
    "$(ms "$t_text")" "$(ms "$t_grep1")" "$(verhaeltnis "$t_text" "$t_grep1")" "$(mib "$m_text")" "$(mib "$m_grep1")"

# sucheSymbol vs grep -c -F on the name
t_sym=$(bestzeit "$cli" symbol "$save" "$ziel_name")
t_grep2=$(bestzeit grep -c -F "$ziel_name" "$save")
m_sym=$(spitze "$cli" symbol "$save" "$ziel_name")
m_grep2=$(spitze grep -c -F "$ziel_name" "$save")
tabellenzeile "-40 12 12 10 14 14" "sucheSymbol (symbol) / grep -c -F" \
    "$(ms "$t_sym")" "$(ms "$t_grep2")" "$(verhaeltnis "$t_sym" "$t_grep2")" "$(mib "$m_sym")" "$(mib "$m_grep2")"

# db2 --json over all 1,000,000 six-digit numbers vs cat of its output, both
# writing a file in the same folder; /dev/null shows the pure computing time.
json=$daten/db2.json
"$cli" db2 --json - <"$nummern" >"$json"
db2_datei() { "$cli" db2 --json - <"$nummern" >"$daten/db2_lauf.json"; }
cat_datei() { cat "$json" >"$daten/cat_lauf.json"; }
db2_null() { "$cli" db2 --json - <"$nummern"; }
cat_null() { cat "$json"; }
t_db2=$(bestzeit db2_datei)
t_cat=$(bestzeit cat_datei)
t_db2n=$(bestzeit db2_null)
t_catn=$(bestzeit cat_null)
m_db2=$(/usr/bin/time -v "$cli" db2 --json - <"$nummern" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
tabellenzeile "-40 12 12 10 14 14" "db2 --json - (1e6 Nr.) / cat, Datei" \
    "$(ms "$t_db2")" "$(ms "$t_cat")" "$(verhaeltnis "$t_db2" "$t_cat")" "$(mib "$m_db2")" "-"
tabellenzeile "-40 12 12 10 14 14" "db2 --json - (1e6 Nr.) / cat, /dev/null" \
    "$(ms "$t_db2n")" "$(ms "$t_catn")" "$(verhaeltnis "$t_db2n" "$t_catn")" "" ""

# db2 --text over many numbers of the file reads it once for all of them; liste
# reads the same file once and writes every alarm with its text, so the ratio
# shows what the numbers cost beyond one reading. 5,000 numbers, then all
# 1,000,000 six-digit ones (190,000 of them in the file).
nummern5000=$daten/nummern_5000.txt
seq 510000 37 699999 | head -5000 >"$nummern5000"
t_liste=$(bestzeit "$cli" liste "$alarme")
m_liste=$(spitze "$cli" liste "$alarme")
for datei in "$nummern5000" "$nummern"; do
    n=$(wc -l <"$datei")
    text_lauf() { "$cli" db2 --text "$alarme" - <"$datei"; }
    t_text=$(bestzeit text_lauf)
    m_text=$(/usr/bin/time -v "$cli" db2 --text "$alarme" - <"$datei" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
    tabellenzeile "-40 12 12 10 14 14" "db2 --text - ($n Nr.) / liste" \
        "$(ms "$t_text")" "$(ms "$t_liste")" "$(verhaeltnis "$t_text" "$t_liste")" "$(mib "$m_text")" "$(mib "$m_liste")"
done

echo
echo "Dateien: $(du -m "$alarme" | cut -f1) MiB Alarmtexte, $(du -m "$save" | cut -f1) MiB Saveprogramm," \
    "$(du -m "$json" | cut -f1) MiB JSON aus $(wc -l <"$nummern") Nummern"
rm -f "$daten/db2_lauf.json" "$daten/cat_lauf.json"

# ---- the alarm list ---------------------------------------------------------------
echo
"$repo/bench/alarmliste.sh"

# ---- start-up -------------------------------------------------------------------
echo
"$repo/bench/start.sh"
