# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Helpers of the bench scripts (sourced): timing, figures, table rows, an X server.
# shellcheck shell=bash disable=SC2034,SC2154 # runs and xvfb_pid are shared with the sourcing script

# Best wall time in microseconds of $runs runs of "$@" (output to /dev/null).
bestzeit() {
    local best="" t0 t1 us i
    for ((i = 0; i < runs; i++)); do
        t0=$(date +%s%N)
        "$@" >/dev/null
        t1=$(date +%s%N)
        us=$(((t1 - t0) / 1000))
        if [[ -z $best || $us -lt $best ]]; then best=$us; fi
    done
    echo "$best"
}

# Smallest and median of a blank-separated list of numbers.
best() { tr ' ' '\n' <<<"$1" | grep . | sort -n | head -1; }
mitte() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

ms() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One row of a table: tabellenzeile "WIDTHS" VALUE... pads each value to its
# width in characters (a negative width: text at the left); printf's widths
# count bytes, and the labels have umlauts.
tabellenzeile() {
    local LC_ALL=C.UTF-8
    local -a breiten
    read -r -a breiten <<<"$1"
    shift
    local i=0 s w luecke zeile=""
    for s in "$@"; do
        w=${breiten[i]}
        luecke=$((${w#-} - ${#s}))
        ((luecke > 0)) || luecke=0
        if ((w < 0)); then
            zeile+=$s$(printf '%*s' "$luecke" '')
        else
            zeile+=$(printf '%*s' "$luecke" '')$s
        fi
        ((++i < ${#breiten[@]})) && zeile+=" "
    done
    printf '%s\n' "$zeile"
}

# An Xvfb on display $1 (":N") where no server answers there, its output to
# $2; waits for its socket. Sets xvfb_pid (empty when one was there already);
# the caller's cleanup ends it.
xvfb_pid=""
starteXvfb() {
    local nr=${1#:} i
    [[ -S /tmp/.X11-unix/X$nr ]] && return 0
    Xvfb "$1" -screen 0 1280x1024x24 -nolisten tcp >"$2" 2>&1 &
    xvfb_pid=$!
    for ((i = 0; i < 100; i++)); do
        [[ -S /tmp/.X11-unix/X$nr ]] && return 0
        sleep 0.05
    done
    echo "$(basename "$0"): Xvfb auf $1 startet nicht" >&2
    exit 1
}
