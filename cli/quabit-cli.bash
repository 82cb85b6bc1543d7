# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Bash completion for quabit-cli: the commands, each command's options, the
# layouts, the signal arrays of db18 and file names where a file goes.
# Needs nothing but bash. To have it in every shell, either
#   source /PFAD/Quabit/quabit-cli.bash            (a line in ~/.bashrc), or
#   copy it as ~/.local/share/bash-completion/completions/quabit-cli
# (bash-completion then loads it at the first Tab after quabit-cli).

_quabit_cli_dateien() {
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

_quabit_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "db2 adresse db18 text liste symbol --help --version" -- "$cur")
        return
    fi
    local befehl=${COMP_WORDS[1]} optionen
    case $befehl in
    db2) optionen="--layout --settings --text --json --null --help -l -s -t -j -0 -h" ;;
    adresse) optionen="--layout --settings --json --null --help -l -s -j -0 -h" ;;
    liste) optionen="--layout --settings --csv --json --nummern --help -l -s -j -h" ;;
    db18 | text | symbol) optionen="--json --help -j -h" ;;
    *) return ;;
    esac
    case $prev in
    -l | --layout)
        mapfile -t COMPREPLY < <(compgen -W "0 1 2 3" -- "$cur")
        return
        ;;
    -s | --settings | -t | --text)
        _quabit_cli_dateien "$cur"
        return
        ;;
    --nummern)
        # The numbers are typed; "-" reads them from standard input.
        mapfile -t COMPREPLY < <(compgen -W "-" -- "$cur")
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$optionen" -- "$cur")
        return
    fi
    # The values before this one, options and their values left out.
    local i werte=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -l | --layout | -s | --settings | -t | --text | --nummern) ((i++)) ;;
        -?*) ;;
        *) ((werte++)) ;;
        esac
    done
    ((werte == 0)) || return
    case $befehl in
    text | liste | symbol) _quabit_cli_dateien "$cur" ;;
    db18)
        mapfile -t COMPREPLY < <(compgen -W "0 1 2 3 4 5 6 7 8 9 SPL_DATA.INSEP SPL_DATA.OUTSEP SPL_DATA.INSIP \
SPL_DATA.OUTSIP SPL_DATA.MARKERSIP SPL_DELTA.INSEP SPL_DELTA.OUTSEP SPL_DELTA.INSIP SPL_DELTA.OUTSIP \
SPL_DELTA.MARKERSIP" -- "$cur")
        ;;
    esac
}

complete -F _quabit_cli quabit-cli
