#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
"""Every tracked text file is UTF-8 with LF line ends. Left out: files that
.gitattributes keeps byte for byte (-text, binary) and files with a NUL byte
(pictures and the like), the same test git itself makes for binary files.

    dateien-pruefen.py   (in the repository; prints each offender, exit 1)
"""
import os
import subprocess
import sys


def git(*argumente, eingabe=None):
    return subprocess.run(["git", *argumente], input=eingabe, capture_output=True,
                          check=True).stdout


def attribute(dateien):
    """text and eol of each file, as git check-attr -z gives them."""
    felder = git("check-attr", "-z", "--stdin", "text", "eol",
                 eingabe=b"\0".join(dateien) + b"\0").split(b"\0")
    werte = {}
    for i in range(0, len(felder) - 2, 3):
        werte.setdefault(felder[i], {})[felder[i + 1]] = felder[i + 2]
    return werte


def befund(inhalt, nur_lf):
    """What is wrong with the bytes of one text file, or None."""
    try:
        inhalt.decode("utf-8")
    except UnicodeDecodeError as e:
        zeile = inhalt.count(b"\n", 0, e.start) + 1
        return f"kein UTF-8 (Zeile {zeile}, Byte {e.start})"
    if nur_lf and b"\r" in inhalt:
        zeile = inhalt.count(b"\n", 0, inhalt.index(b"\r")) + 1
        return f"CR im Zeilenende (Zeile {zeile})"
    return None


def main():
    # Only regular files: links and submodules have no bytes of their own here.
    dateien = []
    for eintrag in git("ls-files", "-s", "-z").split(b"\0"):
        if eintrag:
            kopf, name = eintrag.split(b"\t", 1)
            if kopf.split(b" ")[0] in (b"100644", b"100755"):
                dateien.append(name)
    werte = attribute(dateien)
    fehler = 0
    for name in dateien:
        attr = werte.get(name, {})
        if attr.get(b"text") == b"unset" or not os.path.isfile(name):
            continue
        with open(name, "rb") as f:
            inhalt = f.read()
        if b"\0" in inhalt:
            continue
        meldung = befund(inhalt, attr.get(b"eol") != b"crlf")
        if meldung:
            print(f"{os.fsdecode(name)}: {meldung}")
            fehler += 1
    if fehler:
        print(f"{fehler} Datei(en) nicht UTF-8 mit LF; Ausnahmen gehören in .gitattributes (-text)")
        return 1
    print(f"{len(dateien)} Dateien geprüft")
    return 0


if __name__ == "__main__":
    sys.exit(main())
