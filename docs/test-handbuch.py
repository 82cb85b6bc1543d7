"""The finished Quabit.pdf holds every word of the manual's source and every picture.

Catches text that the page layout lost (a block pushed off its page) and a picture
that did not make it into the PDF.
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
woerter_quelle = set(re.findall(r"\w{4,}", html.unescape(re.sub(r"<[^>]+>", " ", rumpf))))
woerter_quelle -= {"INHALT", "VERSION"}  # the markers the tool replaces

# NFKC folds the ligatures (fi, ff, ...) that the PDF's text carries back into letters.
pdf_text = unicodedata.normalize("NFKC", subprocess.run(
    ["pdftotext", "-enc", "UTF-8", pdf, "-"], check=True, capture_output=True, text=True).stdout)
# pdftotext joins a word broken after a hyphen ("PLC-" / "Programmier..." becomes one),
# so a word counts as there when it stands anywhere in the text.
fehlen = sorted(w for w in woerter_quelle if w not in pdf_text)

bilder_quelle = len(re.findall(r"<img ", rumpf))
liste = subprocess.run(["pdfimages", "-list", pdf], check=True, capture_output=True, text=True).stdout
bilder_pdf = sum(1 for z in liste.splitlines()[2:] if " image " in z)

ok = True
if fehlen:
    print(f"{len(fehlen)} Wörter der Quelle fehlen im PDF: {' '.join(fehlen[:30])}")
    ok = False
if bilder_pdf < bilder_quelle:
    print(f"{bilder_quelle} Bilder in der Quelle, {bilder_pdf} im PDF")
    ok = False
if "@INHALT@" in pdf_text or "@VERSION@" in pdf_text:
    print("Platzhalter stehen noch im PDF")
    ok = False
print("Handbuch: vollständig" if ok else "Handbuch: unvollständig")
sys.exit(0 if ok else 1)
