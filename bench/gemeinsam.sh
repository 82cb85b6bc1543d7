# Helpers of the bench scripts (sourced): figures and table rows.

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
