#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
"""Copies the licence texts of the third-party code compiled into the Qt DLLs
that the Windows folder ships (Core, Gui, Widgets, the windows platform and
style plugins), with an overview file.

    qt-drittanbieter.py QTBASE_QUELLE ZIELORDNER
"""
import json
import pathlib
import shutil
import sys

# Parts of qtbase that the shipped DLLs do not contain (other platforms,
# switched-off features, modules we do not ship).
NICHT_ENTHALTEN = (
    'src/3rdparty/libpsl', 'src/3rdparty/libjpeg', 'src/3rdparty/VulkanMemoryAllocator',
    'src/3rdparty/wasm', 'src/3rdparty/xcb', 'src/3rdparty/forkfd', 'src/3rdparty/android',
    'src/3rdparty/gradle', 'src/gui/vulkan', 'src/network', 'src/dbus', 'src/testlib',
    'src/plugins/platforms/cocoa',
)


def main():
    quelle = pathlib.Path(sys.argv[1])
    ziel = pathlib.Path(sys.argv[2])
    ziel.mkdir(parents=True, exist_ok=True)
    uebersicht = []
    for datei in sorted((quelle / 'src').rglob('qt_attribution.json')):
        ordner = datei.parent
        relativ = ordner.relative_to(quelle).as_posix()
        if relativ.startswith(NICHT_ENTHALTEN):
            continue
        eintraege = json.loads(datei.read_text(encoding='utf-8'), strict=False)
        if isinstance(eintraege, dict):
            eintraege = [eintraege]
        for e in eintraege:
            lizenzdateien = e.get('LicenseFiles') or [e.get('LicenseFile')]
            namen = []
            for i, lizenz in enumerate(l for l in lizenzdateien if l):
                quelle_lizenz = (ordner / lizenz).resolve()
                if not quelle_lizenz.is_file():
                    sys.exit(f'Lizenzdatei fehlt: {quelle_lizenz}')
                name = f"{e['Id']}{'-' + str(i + 1) if len(lizenzdateien) > 1 else ''}.txt"
                shutil.copyfile(quelle_lizenz, ziel / name)
                namen.append(name)
            uebersicht.append(f"{e.get('Name', e['Id'])} {e.get('Version', '')}".rstrip() +
                              f"\n  Lizenz: {e.get('License', '?')}\n  Copyright: " +
                              ' '.join(str(e.get('Copyright', '')).split()) +
                              f"\n  Text: {', '.join(namen) or '-'}\n")
    (ziel / 'UEBERSICHT.txt').write_text(
        'Fremdcode in den mitgelieferten Qt-Bibliotheken\r\n\r\n' +
        '\n'.join(uebersicht).replace('\n', '\r\n'), encoding='utf-8')


if __name__ == '__main__':
    main()
