# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
"""The finished Quabit.pdf holds every word of the manual's source and every picture,
each line of text once, bookmarks for every heading and a table of contents whose rows
lead to their pages.

Catches text that the page layout lost (a block pushed off its page), a line drawn on
two pages (hidden on one, but found twice by search and copy), a picture that did not
make it into the PDF, and an outline or contents link that points to the wrong page.
    test-handbuch.py Handbuch.html Quabit.pdf
"""
import html
import re
import subprocess
import sys
import unicodedata

quelle, pdf = sys.argv[1], sys.argv[2]
text = open(quelle, encoding="utf-8").read()
rumpf = text[text.index("<body>"):]
rumpf = re.sub(r"<!--.*?-->", " ", rumpf, flags=re.S)
klartext = html.unescape(re.sub(r"<[^>]+>", " ", rumpf))
woerter_quelle = set(re.findall(r"\w{4,}", klartext))
woerter_quelle -= {"INHALT", "VERSION"}  # the markers the tool replaces


def lauf(*befehl):
    return subprocess.run(befehl, check=True, capture_output=True, text=True).stdout


def pdftext(*seiten):
    # NFKC folds the ligatures (fi, ff, ...) that the PDF's text carries back into letters.
    return unicodedata.normalize("NFKC", lauf("pdftotext", "-enc", "UTF-8", *seiten, pdf, "-"))


pdf_text = pdftext()
# pdftotext joins a word broken after a hyphen ("PLC-" / "Programmier..." becomes one),
# so a word counts as there when it stands anywhere in the text.
fehlen = sorted(w for w in woerter_quelle if w not in pdf_text)

bilder_quelle = len(re.findall(r"<img ", rumpf))
liste = lauf("pdfimages", "-list", pdf)
bilder_pdf = sum(1 for z in liste.splitlines()[2:] if " image " in z)

ok = True


def fehler(meldung):
    global ok
    print(meldung)
    ok = False


if fehlen:
    fehler(f"{len(fehlen)} Wörter der Quelle fehlen im PDF: {' '.join(fehlen[:30])}")
if bilder_pdf < bilder_quelle:
    fehler(f"{bilder_quelle} Bilder in der Quelle, {bilder_pdf} im PDF")
if "@INHALT@" in pdf_text or "@VERSION@" in pdf_text:
    fehler("Platzhalter stehen noch im PDF")

# The numbered headings as the tool numbers them: <h1> and <h2> behind the contents.
kapitel = []
h1 = h2 = 0
for ebene, titel in re.findall(r"<h([12])[^>]*>(.*?)</h\1>", rumpf[rumpf.index("@INHALT@"):], re.S):
    titel = " ".join(html.unescape(re.sub(r"<[^>]+>", "", titel)).split())
    if ebene == "1":
        h1, h2 = h1 + 1, 0
        kapitel.append(f"{h1} {titel}")
    else:
        h2 += 1
        kapitel.append(f"{h1}.{h2} {titel}")

seitenzahl = int(re.search(r"Pages:\s+(\d+)", lauf("pdfinfo", pdf))[1])
kopfzeile = re.compile(r"^(Quabit – vom Fehler zum Bit|Bedienungsanleitung, Version .*|Seite \d+ von \d+)$")
seiten = {s: [z.strip() for z in pdftext("-f", str(s), "-l", str(s)).splitlines()
              if z.strip() and not kopfzeile.match(z.strip())]
          for s in range(1, seitenzahl + 1)}
# A heading's page: the last page with it as a line (the contents come before the text).
seite_von = {}
for k in kapitel:
    treffer = [s for s, zeilen in seiten.items() if any(" ".join(z.split()) == k for z in zeilen)]
    if treffer:
        seite_von[k] = treffer[-1]
    else:
        fehler(f"Überschrift nicht im PDF: {k}")

# Every line once: a line of the PDF's text may not stand there more often than in
# the source. Compared on letters and digits only, so that line breaks, hyphens and
# blanks do not count. The contents and the repeated heads of long tables are left out.
def kern(s):
    return re.sub(r"\W", "", unicodedata.normalize("NFKC", s)).lower()


quelle_kern = kern(klartext)
tabellenkoepfe = [kern(html.unescape(re.sub(r"<[^>]+>", " ", k)))
                  for k in re.findall(r"<thead>(.*?)</thead>", rumpf, re.S)]
erste_textseite = min(seite_von.values(), default=1)
zeilen = [z for s, zs in seiten.items() if s >= erste_textseite for z in zs]
pdf_kern = "".join(kern(z) for z in zeilen)
doppelt = []
for z in sorted(set(zeilen)):
    k = kern(z)
    if len(k) < 12 or k not in quelle_kern or any(k in t for t in tabellenkoepfe):
        continue
    if pdf_kern.count(k) > quelle_kern.count(k):
        doppelt.append(z)
if doppelt:
    fehler(f"{len(doppelt)} Zeilen stehen öfter im PDF als in der Quelle: {doppelt[:10]}")

# Bookmarks and links as a viewer sees them (poppler's XML output).
xml = lauf("pdftohtml", "-xml", "-i", "-q", "-stdout", pdf)
lesezeichen = [(int(s), " ".join(html.unescape(t).split()))
               for s, t in re.findall(r'<item page="(\d+)">(.*?)</item>', xml)]
if [t for _, t in lesezeichen] != kapitel:
    fehler(f"Lesezeichen {[t for _, t in lesezeichen]} statt {kapitel}")
for s, t in lesezeichen:
    if t in seite_von and s != seite_von[t]:
        fehler(f"Lesezeichen '{t}' zeigt auf Seite {s}, die Überschrift steht auf Seite {seite_von[t]}")
# Each row of the contents: its title and its page number lead to the heading's page.
links = {}
for ziel, inhalt in re.findall(r'<a href="[^"#]*#(\d+)">(.*?)</a>', xml):
    links.setdefault(" ".join(html.unescape(re.sub(r"<[^>]+>", "", inhalt)).split()), set()).add(int(ziel))
for k in kapitel:
    if k not in seite_von:
        continue
    if links.get(k) != {seite_von[k]}:
        fehler(f"Inhaltszeile '{k}' führt zu Seite {links.get(k)}, nicht zu {seite_von[k]}")
for s in sorted(set(seite_von.values())):
    if links.get(str(s)) != {s}:
        fehler(f"die Seitenzahl {s} im Inhalt führt zu Seite {links.get(str(s))}")

# References are written by the tool from the headings ("Kapitel 3", "Abschnitt 3.2") and
# lead to them; a number written by hand would go stale when chapters move.
if re.search(r"(Kapitel|Abschnitt)(\s|&nbsp;)+\d", rumpf):
    fehler("Die Quelle nennt Kapitel- oder Abschnittsnummern von Hand statt <a href=\"#id\"></a>")
nummer_seite = {k.split(" ", 1)[0]: s for k, s in seite_von.items()}
verweise = 0
for text, ziele in links.items():
    m = re.fullmatch(r"(Kapitel|Abschnitt) (\d+(?:\.\d+)?)", text)
    if not m:
        continue
    verweise += 1
    if ziele != {nummer_seite.get(m[2])}:
        fehler(f"der Verweis '{text}' führt zu Seite {ziele}, die Überschrift steht auf Seite {nummer_seite.get(m[2])}")
if verweise == 0 and "<a href=\"#" in rumpf:
    fehler("Verweise der Quelle sind im PDF keine Links")

# Archive names as the build makes them: the version in the program's form.
for version in re.findall(r"Quabit-(\d+\.\d+\.\d+\.\d+)-", pdftext()):
    if not re.fullmatch(r"\d\d\.\d\d\.\d\d\.\d\d", version):
        fehler(f"Archivname mit falscher Version: Quabit-{version}-")

# Searchable and accessible: no ligature glyphs in the text layer, subset fonts, German.
roh = lauf("pdftotext", "-enc", "UTF-8", pdf, "-")
if re.search("[\ufb00-\ufb06]", roh):
    fehler("Der Text des PDFs enthält Ligaturen (ﬀ, ﬁ …): die Suche findet die Wörter nicht")
for z in lauf("pdffonts", pdf).splitlines()[2:]:
    if "+" not in z.split()[0]:
        fehler(f"Schrift nicht als Teilmenge benannt: {z.split()[0]}")
if b"/Lang (de-DE)" not in open(pdf, "rb").read():
    fehler("Dem PDF fehlt die Sprache (/Lang de-DE)")

print("Handbuch: vollständig" if ok else "Handbuch: unvollständig")
sys.exit(0 if ok else 1)
