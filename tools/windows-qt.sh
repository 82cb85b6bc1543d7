#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
# Builds Qt (qtbase) for 64-bit Windows with mingw-w64, once per machine, from
# Debian's own qt6-base source: the version of the host tools (moc, rcc, uic)
# that Debian installs, so the two always fit together. A prebuilt archive of
# such a build saves the hour.
#
# Usage: tools/windows-qt.sh [--vorgebaut ARCHIV] [--ohne-quellbau] [folder]
#        tools/windows-qt.sh --archiv ARCHIV [folder]
#        tools/windows-qt.sh --archiv-liste [folder]
#   folder: where Qt goes (default $QUABIT_QT_WINDOWS, else ~/.cache/quabit/qt-<version>-mingw64).
#   --vorgebaut ARCHIV (or $QUABIT_QT_ARCHIV): an archive written by --archiv, with ARCHIV.sha256
#     beside it; taken when the folder holds no finished build, checked against its sha256,
#     unpacked there. Its stamp decides as that of a build of our own: a differing one means
#     the archive is stale, and Qt is built from source.
#   --ohne-quellbau: where Qt would have to be built from source, say why and end with code 2.
#   --archiv ARCHIV: writes such an archive (tar.xz) and its .sha256 from the finished build in
#     folder: the files that building, testing and packing the Windows programs need.
#   --archiv-liste: prints the names that --archiv would take, one a line, sorted.
# A finished build there is reused; an unfinished or differently configured one is built again.
# Prints the folder on the last line.
set -euo pipefail
aufruf=$PWD
cd "$(dirname "$0")/.."
quelle=$PWD

vorgebaut=${QUABIT_QT_ARCHIV:-}
ohne_quellbau=""
archiv=""
nur_liste=""
ordner_arg=""
while [ $# -gt 0 ]; do
  case $1 in
  --vorgebaut) vorgebaut=${2:?--vorgebaut braucht eine Datei}; shift 2 ;;
  --ohne-quellbau) ohne_quellbau=1; shift ;;
  --archiv) archiv=${2:?--archiv braucht eine Datei}; shift 2 ;;
  --archiv-liste) nur_liste=1; shift ;;
  -*) echo "Unbekannte Option: $1" >&2; exit 1 ;;
  *) ordner_arg=$1; shift ;;
  esac
done
# Paths given relative to where the script was called.
absolut() { (cd "$aufruf" && realpath -m "$1"); }
[ -n "$vorgebaut" ] && vorgebaut=$(absolut "$vorgebaut")
[ -n "$archiv" ] && archiv=$(absolut "$archiv")
[ -n "$ordner_arg" ] && ordner_arg=$(absolut "$ordner_arg")

# The host tools (the Linux build's packages) name the version.
tools/pakete.sh
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
upstream=${upstream%%-*}
cache_basis=${XDG_CACHE_HOME:-$HOME/.cache}/quabit
ziel=$(realpath -m "${ordner_arg:-${QUABIT_QT_WINDOWS:-$cache_basis/qt-$upstream-mingw64}}")
# Neither a build nor an archive: nothing to install for.
if [ -n "$ohne_quellbau" ] && [ ! -f "$ziel/.quabit-fertig" ] && [ ! -f "${vorgebaut:-/}" ]; then
  grund="kein Archiv genannt (QUABIT_QT_ARCHIV)"
  [ -n "$vorgebaut" ] && grund="kein Archiv unter $vorgebaut"
  echo "kein fertiges Qt für Windows in $ziel, und $grund"
  exit 2
fi
tools/pakete.sh tools/debian-pakete-windows.txt

# Everything that decides what the build holds; a change means a new build.
merkmale=(
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # The Debian source has no wintab.h (removed for licence reasons).
  -DFEATURE_tabletevent=OFF
  # Our pictures are PNG (built into Gui); no further image plugins to ship.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_vulkan=OFF
)
ziele=(Widgets Test QWindowsIntegrationPlugin QOffscreenIntegrationPlugin
  QWindowsVistaStylePlugin lib/libQt6EntryPoint.a)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -1)
stempel_text="qt6-base $version | $compiler | ${merkmale[*]} | ${ziele[*]}"
stempel="$ziel/.quabit-fertig"

# Qt's own German texts come from Debian's translations of the same version
# (qt6-translations-l10n), where this Qt's programs look for them.
deutsch() { install -D -m 644 /usr/share/qt6/translations/qtbase_de.qm "$ziel/translations/qtbase_de.qm"; }

fertig() { [ -f "$1/.quabit-fertig" ] && [ "$(cat "$1/.quabit-fertig")" = "$stempel_text" ]; }

# What an archive holds, relative to the folder: the folders a consumer of
# the build uses, the headers that include/ forwards to, the licence texts
# the zip's Lizenzen/ is made from, and the stamp.
archiv_liste() {
  python3 - "$1" <<'PY'
import json, pathlib, sys
basis = pathlib.Path(sys.argv[1])
namen = {'.quabit-fertig'}
def alle(ordner, muster='*'):
    for p in (basis / ordner).rglob(muster):
        if p.is_file() or p.is_symlink():
            namen.add(p.relative_to(basis).as_posix())
for ordner in ('bin', 'lib', 'plugins', 'mkspecs', 'include', 'translations', 'modules'):
    alle(ordner)
alle('src', '*.h')
alle('.quelle/src/src', '*.h')
alle('.quelle/src/LICENSES')
for datei in (basis / '.quelle/src').rglob('qt_attribution.json'):
    namen.add(datei.relative_to(basis).as_posix())
    eintraege = json.loads(datei.read_text(encoding='utf-8'), strict=False)
    for e in eintraege if isinstance(eintraege, list) else [eintraege]:
        for lizenz in (e.get('LicenseFiles') or [e.get('LicenseFile')]):
            p = datei.parent / lizenz if lizenz else None
            if p and p.is_file():
                namen.add(p.resolve().relative_to(basis.resolve()).as_posix())
print('\n'.join(sorted(namen)))
PY
}

if [ -n "$nur_liste" ]; then
  fertig "$ziel" || { echo "Kein fertiges Qt für Windows in $ziel" >&2; exit 1; }
  archiv_liste "$ziel"
  exit 0
fi

if [ -n "$archiv" ]; then
  fertig "$ziel" || { echo "Kein fertiges Qt für Windows in $ziel (Stempel fehlt oder ist anders)" >&2; exit 1; }
  archiv_liste "$ziel" >"$archiv.liste"
  # Same bytes for the same build: fixed order and owner.
  tar -C "$ziel" --owner=0 --group=0 --numeric-owner -cf - -T "$archiv.liste" | xz -T0 -6 >"$archiv.neu"
  rm -f "$archiv.liste"
  mv "$archiv.neu" "$archiv"
  (cd "$(dirname "$archiv")" && sha256sum "$(basename "$archiv")" >"$(basename "$archiv").sha256")
  echo "Archiv geschrieben: $archiv ($(du -h "$archiv" | cut -f1), $(tar -tJf "$archiv" | wc -l) Dateien)"
  exit 0
fi

# A prebuilt archive where the folder holds no finished build: checked,
# unpacked beside the folder, and taken only if its stamp is ours.
archiv_grund="kein Archiv genannt (QUABIT_QT_ARCHIV)"
if ! fertig "$ziel" && [ -n "$vorgebaut" ]; then
  if [ ! -f "$vorgebaut" ]; then
    archiv_grund="kein Archiv unter $vorgebaut"
  else
    [ -f "$vorgebaut.sha256" ] || { echo "Prüfsumme fehlt: $vorgebaut.sha256" >&2; exit 1; }
    soll=$(awk '{print $1; exit}' "$vorgebaut.sha256")
    ist=$(sha256sum "$vorgebaut" | cut -d' ' -f1)
    [ "$soll" = "$ist" ] || { echo "Qt-Archiv beschädigt: sha256 $ist statt $soll ($vorgebaut)" >&2; exit 1; }
    neu="$ziel.entpackt"
    rm -rf "$neu"
    mkdir -p "$neu"
    tar -xJf "$vorgebaut" -C "$neu"
    if fertig "$neu"; then
      # The build keeps its folder in CMake's files; moved elsewhere, they follow.
      alt=$(sed -n 's/^ *set(qtbi_orig_prefix "\(.*\)")$/\1/p' "$neu/lib/cmake/Qt6BuildInternals/QtBuildInternalsExtra.cmake")
      if [ -n "$alt" ] && [ "$alt" != "$ziel" ]; then
        grep -rlIZ --fixed-strings -- "$alt" "$neu" | xargs -0 -r sed -i "s|$alt|$ziel|g"
      fi
      rm -rf "$ziel"
      mv "$neu" "$ziel"
      echo "Qt für Windows aus dem Archiv $vorgebaut"
    else
      rm -rf "$neu"
      archiv_grund="das Archiv $vorgebaut ist veraltet (anderer Stempel)"
    fi
  fi
fi

if fertig "$ziel"; then
  deutsch
  echo "Qt für Windows ist schon gebaut: $ziel ($(du -sh "$ziel" | cut -f1))"
  echo "$ziel"
  exit 0
fi
if [ -n "$ohne_quellbau" ]; then
  echo "kein fertiges Qt für Windows in $ziel, und $archiv_grund"
  exit 2
fi
echo "Qt wird aus der Quelle gebaut: $archiv_grund"

beginn=$SECONDS
rm -rf "$ziel"
mkdir -p "$ziel"
arbeit="$ziel/.quelle"
mkdir -p "$arbeit"

# The source package, fetched through a private source list made from the
# machine's own Debian entries; the system's apt set-up stays untouched.
apt_dir="$arbeit/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
python3 - "$apt_dir/parts/debian-src.sources" <<'PY'
import glob, re, sys
eintraege = []
def debian(text):
    return 'debian' in text
for name in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    for block in re.split(r'\n\s*\n', open(name, encoding='utf-8').read()):
        felder = [z for z in block.splitlines() if z.strip() and not z.lstrip().startswith('#')]
        if not felder:
            continue
        d = {z.split(':', 1)[0].strip().lower(): z for z in felder if ':' in z}
        if 'deb' not in d.get('types', '').split(':', 1)[-1].split():
            continue
        if d.get('enabled', '').split(':', 1)[-1].strip().lower() == 'no':
            continue
        if not debian(d.get('uris', '')):
            continue
        eintraege.append('\n'.join('Types: deb-src' if z.lower().startswith('types:') else z
                                   for z in felder))
for name in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        zeilen = open(name, encoding='utf-8').read().splitlines()
    except OSError:
        continue
    for z in zeilen:
        teile = z.split('#', 1)[0].split()
        if len(teile) < 3 or teile[0] != 'deb':
            continue
        optionen = []
        if teile[1].startswith('['):
            while not teile[1].endswith(']'):
                optionen.append(teile.pop(1))
            optionen.append(teile.pop(1))
        uri, suite, *komponenten = teile[1:]
        if not debian(uri):
            continue
        block = ['Types: deb-src', 'URIs: ' + uri, 'Suites: ' + suite]
        if komponenten:
            block.append('Components: ' + ' '.join(komponenten))
        for o in ' '.join(optionen).strip('[] ').split():
            if o.startswith('signed-by='):
                block.append('Signed-By: ' + o.split('=', 1)[1])
        eintraege.append('\n'.join(block))
if not eintraege:
    sys.exit('Keine Debian-Paketquelle in /etc/apt gefunden.')
open(sys.argv[1], 'w', encoding='utf-8').write('\n\n'.join(eintraege) + '\n')
PY
apt_opt=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1)
apt-get "${apt_opt[@]}" -qq update
(cd "$arbeit" && apt-get "${apt_opt[@]}" -qq source --download-only "qt6-base=$version")
# dpkg-source checks the files against the signed index and applies Debian's patches.
(cd "$arbeit" && dpkg-source --no-check -x qt6-base_*.dsc src >/dev/null)
quelle_geholt=$SECONDS

# Built in place: the build folder is the Qt a consumer finds (no install step,
# so only the targets we need are compiled).
bau="$ziel"
cmake -G Ninja -S "$arbeit/src" -B "$bau" \
  -DCMAKE_TOOLCHAIN_FILE="$quelle/cmake/mingw-w64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$bau" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DCMAKE_EXE_LINKER_FLAGS="" \
  "${merkmale[@]}" >"$arbeit/configure.log"
konfiguriert=$SECONDS
nice -n 10 cmake --build "$bau" --target "${ziele[@]}" -j "$(nproc)"
# Object files are not needed once the libraries exist.
find "$bau" -name '*.obj' -delete
deutsch
echo "$stempel_text" >"$stempel"
ende=$SECONDS
echo "Qt $version für Windows gebaut: Quelle $((quelle_geholt - beginn)) s," \
  "Konfiguration $((konfiguriert - quelle_geholt)) s, Übersetzen $((ende - konfiguriert)) s;" \
  "$(du -sh "$ziel" | cut -f1) in $ziel"
echo "$ziel"
