#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Start-up of Quabit.exe and Quabit_lite.exe under Wine: time from launch to
# the first painted window, as a ratio to a minimal Qt Widgets program (one
# empty QWidget) built by the same Windows build and started the same way, in
# the same run. Prints figures only; asserts nothing.
#
# The programs are those of bench/start.sh (their own main plus
# bench/ErstesFenster.cpp), built by the preset "windows" with
# -DQUABIT_BENCH=ON, run with Windows' own platform plugin on an Xvfb. The
# Wine server is kept running, so its start counts for none of them.
#
#   bench/start-windows.sh           builds and measures (Qt for Windows from
#                                    tools/windows-qt.sh must exist)
#   QUABIT_BENCH_START_RUNS=N        runs per program (default 10)
#   QUABIT_BENCH_DISPLAY=:N          X display; an Xvfb is started there if
#                                    none answers (default :96)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${QUABIT_BENCH_START_RUNS:-10}
anzeige=${QUABIT_BENCH_DISPLAY:-:96}
build=$repo/build-windows
export LC_ALL=C

echo "== Bauen (preset windows, mit Startmessung) in $build"
(cd "$repo" && cmake --preset windows -DQUABIT_BENCH=ON >/dev/null)
cmake --build "$build" --target bench_minimal bench_Quabit bench_Quabit_lite >/dev/null
bin=$build/bench
lauf=$build/wine-lauf.sh

aufraeumen() {
    rm -f "$bin/Quabit.ini" "$bin/start.$$.out"
    WINEPREFIX=$build/wineprefix wineserver -k >/dev/null 2>&1 || true
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap aufraeumen EXIT
starteXvfb "$anzeige" /dev/null
export DISPLAY=$anzeige
# The prefix made once (wine-lauf.sh), then a server that outlives each program.
"$lauf" wineboot --init >/dev/null 2>&1
WINEPREFIX=$build/wineprefix wineserver -p || true # already running: it stays

# Later starts of Quabit find their settings file, as on a technician's stick.
cp "$repo/tests/data/settings/Basiswerte.ini" "$bin/Quabit.ini"

# One start of $1 (a program of $bin); sets e_wand (launch to the first window
# painted, microseconds) and e_fenster (that window's name).
ein_start() {
    local aus=$bin/start.$$.out t0 t1 rest
    t0=${EPOCHREALTIME//[!0-9]/}
    if ! timeout 60 "$lauf" "$bin/$1.exe" -platform windows >"$aus" 2>/dev/null; then
        echo "bench/start-windows.sh: $1 zeigt kein Fenster (Abbruch nach 60 s)" >&2
        exit 1
    fi
    read -r t1 rest <"$aus"
    e_wand=$((t1 - t0))
    e_fenster=${rest##* }
}

namen=(bench_minimal bench_Quabit bench_Quabit_lite)
declare -A wand fenster
for n in "${namen[@]}"; do ein_start "$n"; done # disk and font caches
for ((r = 0; r < runs; r++)); do
    for n in "${namen[@]}"; do
        ein_start "$n"
        wand[$n]+="$e_wand "
        fenster[$n]=$e_fenster
    done
done

b_min=$(best "${wand[bench_minimal]}")
m_min=$(mitte "${wand[bench_minimal]}")

echo
echo "Start unter Wine bis zum ersten gemalten Fenster ($(wine --version 2>/dev/null), Xvfb $anzeige, $runs Läufe abwechselnd)"
format='%-32s %10s %10s %11s %11s  %s\n'
printf "$format" "Programm" "beste" "Median" "zu minimal" "zu minimal" "erstes Fenster"
printf "$format" "" "" "" "(beste)" "(Median)" ""
zeile() {
    local b m
    b=$(best "${wand[$1]}")
    m=$(mitte "${wand[$1]}")
    printf "$format" "$2" "$(ms "$b")" "$(ms "$m")" "$(verhaeltnis "$b" "$b_min")" "$(verhaeltnis "$m" "$m_min")" \
        "${fenster[$1]}"
}
zeile bench_minimal "minimal (leeres QWidget)"
zeile bench_Quabit "Quabit.exe (Quabit.ini vorhanden)"
zeile bench_Quabit_lite "Quabit_lite.exe"
echo "Beide Seiten zahlen den Start eines Windows-Prozesses unter Wine; die Verhältnisse zeigen, was Quabit" \
    "darüber hinaus braucht."
