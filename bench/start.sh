#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Start-up of Quabit and Quabit_lite: time from launch to the first shown
# window, as a ratio to a minimal Qt Widgets program (one empty QWidget) built
# in the same Release build with the same flags, and peak memory up to then.
# Two more yardsticks: one label with a text (the first text of any program
# makes fontconfig read its configuration and Qt list every font, which the
# empty window never does), and the main window's eight fonts in eight labels
# (what its design costs before any of Quabit's own work). Prints figures only; asserts nothing.
#
# The three programs are built with -DQUABIT_BENCH=ON from their own main
# plus bench/ErstesFenster.cpp, which prints the clock once the first
# top-level window has been exposed and painted, and ends the process. The
# programs run on an X server (Xvfb) with the xcb platform, as on a desktop.
#
#   bench/start.sh               builds and measures (also called by bench/run.sh)
#   QUABIT_BENCH_DIR=...         work folder (default: $TMPDIR/quabit-bench)
#   QUABIT_BENCH_START_BUILD=... build folder (default: $QUABIT_BENCH_DIR/build-start)
#   QUABIT_BENCH_START_RUNS=N    runs per program, the best counts (default 15)
#   QUABIT_BENCH_DISPLAY=:N      X display; an Xvfb is started there if none
#                                answers (default :94)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arbeit=${QUABIT_BENCH_DIR:-${TMPDIR:-/tmp}/quabit-bench}
build=${QUABIT_BENCH_START_BUILD:-$arbeit/build-start}
runs=${QUABIT_BENCH_START_RUNS:-15}
anzeige=${QUABIT_BENCH_DISPLAY:-:94}
mkdir -p "$build" "$arbeit"
export LC_ALL=C

fehlt=()
for werkzeug in Xvfb /usr/bin/time; do command -v "$werkzeug" >/dev/null || fehlt+=("$werkzeug"); done
if ((${#fehlt[@]})); then
    echo "bench/start.sh: es fehlt ${fehlt[*]} (Debian-Pakete xvfb, time)" >&2
    exit 1
fi

echo "== Bauen (Release, mit Startmessung) in $build"
# Its own build folder needs no tests; a given one keeps its setting.
ohne_tests=(-DQUABIT_TESTS=OFF)
[[ -n ${QUABIT_BENCH_START_BUILD:-} ]] && ohne_tests=()
cmake -S "$repo" --preset bench -B "$build" "${ohne_tests[@]}" >/dev/null
ninja -C "$build" bench_minimal bench_hallo bench_schriften bench_Quabit bench_Quabit_lite >/dev/null
bin=$build/bench
minimal=$bin/bench_minimal
hallo=$bin/bench_hallo
schriften=$bin/bench_schriften
quabit=$bin/bench_Quabit
lite=$bin/bench_Quabit_lite
ini=$bin/Quabit.ini

# ---- X server -------------------------------------------------------------------
aufraeumen() {
    rm -f "$ini" "$arbeit/start.$$.out"
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap aufraeumen EXIT
starteXvfb "$anzeige" "$arbeit/xvfb.log"
laufzeit=$arbeit/xdg-runtime
mkdir -p "$laufzeit"
chmod 700 "$laufzeit"
# The programs see a desktop-like environment: X display, a UTF-8 locale.
programm_umgebung=(env DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$laufzeit" LC_ALL=C.UTF-8)

# The settings file as the first start writes it: later starts find it.
basiswerte=$repo/tests/data/settings/Basiswerte.ini

# ---- measuring ----------------------------------------------------------------
# One start of $2 with ($1 = mit_ini) or without the settings file; sets
# e_wand (to the first window painted), e_fertig (to the events that came
# with it handled: the first activation's start-up steps), e_cpu (CPU time to
# the paint), all in microseconds, and e_fenster (the first window's name).
ein_start() {
    local art=$1 programm=$2 aus=$arbeit/start.$$.out t0 t1
    if [[ $art == mit_ini ]]; then cp "$basiswerte" "$ini"; else rm -f "$ini"; fi
    t0=${EPOCHREALTIME//[!0-9]/}
    if ! "${programm_umgebung[@]}" timeout 30 "$programm" >"$aus" 2>/dev/null; then
        echo "bench/start.sh: $(basename "$programm") zeigt kein Fenster (Abbruch nach 30 s)" >&2
        exit 1
    fi
    read -r t1 t2 e_cpu e_fenster <"$aus"
    e_wand=$((t1 - t0))
    e_fertig=$((t2 - t0))
}

# Peak resident memory in KiB up to the first window.
spitze() {
    if [[ $1 == mit_ini ]]; then cp "$basiswerte" "$ini"; else rm -f "$ini"; fi
    "${programm_umgebung[@]}" /usr/bin/time -v "$2" 2>&1 >/dev/null |
        awk -F': ' '/Maximum resident set size/ {print $2}'
}

namen=(minimal hallo schriften Quabit Quabit_lite Quabit_erststart)
declare -A programm=([minimal]=$minimal [hallo]=$hallo [schriften]=$schriften [Quabit]=$quabit [Quabit_lite]=$lite
    [Quabit_erststart]=$quabit)
declare -A art=([minimal]=mit_ini [hallo]=mit_ini [schriften]=mit_ini [Quabit]=mit_ini [Quabit_lite]=mit_ini
    [Quabit_erststart]=ohne_ini)
declare -A wand fertig cpu fenster

# One start each untimed (disk and font caches), then the runs interleaved so
# that load from other processes falls on all programs alike.
for n in "${namen[@]}"; do ein_start "${art[$n]}" "${programm[$n]}"; done
for ((r = 0; r < runs; r++)); do
    for n in "${namen[@]}"; do
        ein_start "${art[$n]}" "${programm[$n]}"
        wand[$n]+="$e_wand "
        fertig[$n]+="$e_fertig "
        cpu[$n]+="$e_cpu "
        fenster[$n]=$e_fenster
    done
done
declare -A speicher
for n in "${namen[@]}"; do speicher[$n]=$(spitze "${art[$n]}" "${programm[$n]}"); done

for n in Quabit Quabit_lite Quabit_erststart; do
    [[ ${fenster[$n]} == Form1Window ]] ||
        echo "bench/start.sh: $n: erstes Fenster ist ${fenster[$n]:-keins}, nicht das Hauptfenster" >&2
done

b_min=$(best "${wand[minimal]}")
m_min=$(mitte "${wand[minimal]}")
m_hallo=$(mitte "${wand[hallo]}")
c_min=$(mitte "${cpu[minimal]}")

echo
echo "Start bis zum ersten gezeigten Fenster (Xvfb $anzeige, $runs Läufe abwechselnd)"
format='%-34s %9s %9s %11s %11s %11s %9s %11s %11s %10s\n'
printf "$format" "Programm" "beste" "Median" "zu minimal" "zu minimal" "zu Hallo" "CPU" "zu minimal" "mit Start-" "Speicher"
printf "$format" "" "" "" "(beste)" "(Median)" "(Median)" "(Median)" "(CPU)" "schritten" ""
zeile() {
    local n=$1 titel=$2 b m c
    b=$(best "${wand[$n]}")
    m=$(mitte "${wand[$n]}")
    c=$(mitte "${cpu[$n]}")
    printf "$format" "$titel" "$(ms "$b")" "$(ms "$m")" "$(verhaeltnis "$b" "$b_min")" \
        "$(verhaeltnis "$m" "$m_min")" "$(verhaeltnis "$m" "$m_hallo")" "$(ms "$c")" \
        "$(verhaeltnis "$c" "$c_min")" "$(ms "$(mitte "${fertig[$n]}")")" "$(mib "${speicher[$n]}")"
}
zeile minimal "minimal (leeres QWidget)"
zeile hallo "Hallo (ein QLabel mit Text)"
zeile schriften "die 8 Schriften des Hauptfensters"
zeile Quabit "Quabit (Quabit.ini vorhanden)"
zeile Quabit_lite "Quabit_lite"
zeile Quabit_erststart "Quabit, erster Start (ohne .ini)"
echo "Zeit bis das erste Fenster gemalt ist; Verhältnisse zu den Vergleichsprogrammen aus demselben Lauf," \
    "der Median ist auf geteilten Maschinen das verlässlichere Maß. CPU: Prozess bis dahin (alle Threads)." \
    "Mit Startschritten: bis auch die Ereignisse verarbeitet sind, die mit dem Fenster kamen (erste" \
    "Aktivierung: Einstellungen lesen, Anlaufbild), Median."
