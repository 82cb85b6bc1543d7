#!/usr/bin/env bash
# Builds Qt (qtbase) for 64-bit Windows with mingw-w64, once per machine, from
# Debian's own qt6-base source: the version of the host tools (moc, rcc, uic)
# that Debian installs, so the two always fit together.
#
# Usage: tools/windows-qt.sh [folder]
#   folder: where Qt goes (default $QUABIT_QT_WINDOWS, else ~/.cache/quabit/qt-<version>-mingw64).
# A finished build there is reused; an unfinished or differently configured one is built again.
# Prints the folder on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD
tools/pakete.sh tools/debian-pakete-windows.txt

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}
upstream=${upstream%%-*}
cache_basis=${XDG_CACHE_HOME:-$HOME/.cache}/quabit
ziel=$(realpath -m "${1:-${QUABIT_QT_WINDOWS:-$cache_basis/qt-$upstream-mingw64}}")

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

if [ -f "$stempel" ] && [ "$(cat "$stempel")" = "$stempel_text" ]; then
  deutsch
  echo "Qt für Windows ist schon gebaut: $ziel ($(du -sh "$ziel" | cut -f1))"
  echo "$ziel"
  exit 0
fi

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
