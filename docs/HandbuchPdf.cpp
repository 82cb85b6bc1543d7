// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Turns the manual's HTML into Quabit.pdf with QTextDocument and QPdfWriter:
// A4, a running head and "Seite n von m" on every page after the title page,
// numbered chapter headings and a table of contents with the pages the layout
// gives, bookmarks for every chapter and section, and table-of-contents rows that
// jump to their heading. No network, no TeX: the pictures come from the folder given.
//
//   quabit_handbuch QUELLE.html BILDERORDNER ZIEL.pdf
#include "core/Version.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Aufloesung = 300; // dpi of the PDF's coordinates

[[noreturn]] void abbruch(const QString& text) {
    std::fprintf(stderr, "quabit_handbuch: %s\n", text.toLocal8Bit().constData());
    std::exit(1);
}

QString lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) abbruch(QStringLiteral("kann nicht lesen: ") + pfad);
    return QString::fromUtf8(f.readAll());
}

// A place in the PDF: page index from 0, height in points from the sheet's lower edge.
struct Ziel {
    int seite = 0;
    qreal hoehe = 0;
};

struct Kapitel {
    int ebene;
    QString titel; // with its number
    int seite = 0;
    Ziel ziel;
    QString id;      // the heading's id attribute, if any
    QString verweis; // "Kapitel 3" or "Abschnitt 3.2", for references to it
};

// A clickable area on a page (points, PDF orientation) that leads to a place.
struct Verweis {
    int seite;
    QRectF flaeche;
    Ziel ziel;
};

// Numbers the <h1> and <h2> headings behind the table of contents ("3", "3.2").
QString nummeriere(const QString& html, std::vector<Kapitel>& kapitel) {
    static const QRegularExpression kopf(QStringLiteral("<h([12])([^>]*)>(.*?)</h\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const int start = html.indexOf(QStringLiteral("<p>@INHALT@</p>"));
    QString aus;
    int pos = 0, h1 = 0, h2 = 0;
    auto it = kopf.globalMatch(html, start < 0 ? 0 : start);
    while (it.hasNext()) {
        const auto m = it.next();
        const int ebene = m.captured(1).toInt();
        QString nummer;
        if (ebene == 1) {
            nummer = QString::number(++h1);
            h2 = 0;
        } else {
            nummer = QString::number(h1) + QLatin1Char('.') + QString::number(++h2);
        }
        QString titel = m.captured(3);
        titel.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        static const QRegularExpression idAttribut(QStringLiteral("\\bid=\"([^\"]+)\""));
        kapitel.push_back({ebene,
                           nummer + QStringLiteral("  ") + titel.simplified(),
                           0,
                           {},
                           idAttribut.match(m.captured(2)).captured(1),
                           (ebene == 1 ? QStringLiteral("Kapitel ") : QStringLiteral("Abschnitt ")) + nummer});
        aus += html.mid(pos, m.capturedStart() - pos);
        aus += QStringLiteral("<h%1%2>%3&nbsp;&nbsp;%4</h%1>").arg(m.captured(1), m.captured(2), nummer, m.captured(3));
        pos = m.capturedEnd();
    }
    return aus + html.mid(pos);
}

// The heading an id names, or the end.
std::vector<Kapitel>::const_iterator kapitelMitId(const std::vector<Kapitel>& kapitel, const QString& id) {
    return std::find_if(kapitel.begin(), kapitel.end(), [&](const Kapitel& k) { return !id.isEmpty() && k.id == id; });
}

// Fills each reference <a href="#id"></a> with the number of the heading it names, so
// a reference cannot go stale when chapters move; an id without a heading stops the build.
QString setzeVerweise(const QString& html, const std::vector<Kapitel>& kapitel) {
    static const QRegularExpression leer(QStringLiteral("<a href=\"#([^\"]+)\"></a>"));
    const int rumpf = html.indexOf(QStringLiteral("<body>"));
    QString aus = html.left(rumpf);
    int pos = rumpf;
    for (auto it = leer.globalMatch(html, rumpf); it.hasNext();) {
        const auto m = it.next();
        const auto k = kapitelMitId(kapitel, m.captured(1));
        if (k == kapitel.end()) abbruch(QStringLiteral("Verweis auf eine unbekannte Überschrift: #") + m.captured(1));
        aus += html.mid(pos, m.capturedStart() - pos);
        // A named anchor, not a link: Qt would write an href as a web link of its own.
        aus += QStringLiteral("<a name=\"zu:%1\" style=\"color:#006060;\">%2</a>")
                   .arg(m.captured(1), QString(k->verweis).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
        pos = m.capturedEnd();
    }
    return aus + html.mid(pos);
}

QString inhaltsverzeichnis(const std::vector<Kapitel>& kapitel) {
    QString t = QStringLiteral("<table class=\"inhalt\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const Kapitel& k : kapitel) {
        const bool haupt = k.ebene == 1;
        t += QStringLiteral("<tr><td style=\"padding-left:%1pt;%2\">%3</td>"
                            "<td align=\"right\" style=\"%2\">%4</td></tr>")
                 .arg(haupt ? 0 : 16)
                 .arg(haupt ? QStringLiteral("font-weight:bold; padding-top:5pt;") : QString())
                 .arg(k.titel.toHtmlEscaped())
                 .arg(k.seite);
    }
    return t + QStringLiteral("</table>");
}

// ---- Bookmarks and links -----------------------------------------------------
// QPdfWriter writes neither an outline nor links to a place in the document, so both
// are appended to the finished file as an incremental update: new objects, a new
// catalog and new /Annots arrays for the pages, and an xref section that points back
// to Qt's. Qt's bytes stay as they are; a viewer reads the last version of each object.

struct PdfBestand {
    QByteArray daten;
    std::vector<qint64> versatz; // by object number; 0: free
    qint64 xref = 0;
    int groesse = 0, wurzel = 0, info = 0;

    QString objekt(int nr) const {
        if (nr <= 0 || nr >= int(versatz.size()) || versatz[std::size_t(nr)] <= 0)
            abbruch(QStringLiteral("PDF: Objekt %1 fehlt").arg(nr));
        const qint64 von = versatz[std::size_t(nr)];
        const qint64 bis = daten.indexOf("endobj", von);
        if (bis < 0) abbruch(QStringLiteral("PDF: Objekt %1 ohne Ende").arg(nr));
        return QString::fromLatin1(daten.mid(von, bis - von));
    }
};

// "/Root 2 0 R" -> 2
int verweisIn(const QString& text, const QString& schluessel) {
    const QRegularExpression muster(QRegularExpression::escape(schluessel) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) abbruch(QStringLiteral("PDF: kein ") + schluessel);
    return m.captured(1).toInt();
}

// Qt writes one classic xref table with a single subsection; anything else is refused
// rather than guessed at.
PdfBestand liesPdf(const QString& pfad) {
    PdfBestand pdf;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) abbruch(QStringLiteral("kann nicht lesen: ") + pfad);
    pdf.daten = f.readAll();
    const qint64 start = pdf.daten.lastIndexOf("startxref");
    if (start < 0) abbruch(QStringLiteral("PDF: kein startxref"));
    pdf.xref = pdf.daten.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    const qint64 trailer = pdf.daten.indexOf("trailer", pdf.xref);
    if (!pdf.daten.mid(pdf.xref).startsWith("xref") || trailer < 0) abbruch(QStringLiteral("PDF: xref unlesbar"));
    const QList<QByteArray> zeilen = pdf.daten.mid(pdf.xref, trailer - pdf.xref).split('\n');
    const QList<QByteArray> kopf = zeilen.value(1).trimmed().split(' ');
    const int anzahl = kopf.value(1).toInt();
    if (kopf.size() != 2 || kopf[0] != "0" || anzahl <= 0 || zeilen.size() < anzahl + 2)
        abbruch(QStringLiteral("PDF: xref unlesbar"));
    for (int i = 0; i < anzahl; ++i) {
        const QByteArray e = zeilen[i + 2].trimmed();
        pdf.versatz.push_back(e.endsWith(" n") ? e.left(10).toLongLong() : 0);
    }
    const QString t = QString::fromLatin1(pdf.daten.mid(trailer, start - trailer));
    pdf.groesse = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(t).captured(1).toInt();
    pdf.wurzel = verweisIn(t, QStringLiteral("/Root"));
    pdf.info = verweisIn(t, QStringLiteral("/Info"));
    if (pdf.groesse != anzahl) abbruch(QStringLiteral("PDF: /Size passt nicht zur xref"));
    return pdf;
}

// A text string for the outline: UTF-16BE with its byte order mark, written in hex.
QString pdfText(const QString& s) {
    QString hex = QStringLiteral("<FEFF");
    for (const QChar c : s)
        hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return hex + QLatin1Char('>');
}

QString zahl(qreal z) {
    return QString::number(z, 'f', 2);
}

void verzeichnisAnhaengen(const QString& pfad, const std::vector<Kapitel>& kapitel,
                          const std::vector<Verweis>& verweise) {
    const PdfBestand pdf = liesPdf(pfad);
    const QString katalog = pdf.objekt(pdf.wurzel);
    if (katalog.contains(QStringLiteral("/Outlines"))) abbruch(QStringLiteral("PDF hat schon Lesezeichen"));
    const QString baum = pdf.objekt(verweisIn(katalog, QStringLiteral("/Pages")));
    const auto kids = QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(baum);
    if (!kids.hasMatch()) abbruch(QStringLiteral("PDF: keine Seitenliste"));
    std::vector<int> seiten, annots;
    std::vector<QString> annotsInhalt;
    static const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(kids.captured(1)); it.hasNext();) {
        seiten.push_back(it.next().captured(1).toInt());
        annots.push_back(verweisIn(pdf.objekt(seiten.back()), QStringLiteral("/Annots")));
        const QString a = pdf.objekt(annots.back());
        annotsInhalt.push_back(
            a.mid(a.indexOf(QLatin1Char('[')) + 1, a.lastIndexOf(QLatin1Char(']')) - a.indexOf(QLatin1Char('[')) - 1)
                .trimmed());
    }

    std::map<int, QString> neu; // object number -> its body
    int naechste = pdf.groesse;
    auto ziel = [&](const Ziel& z) {
        if (z.seite < 0 || z.seite >= int(seiten.size()))
            abbruch(QStringLiteral("PDF: Ziel auf Seite %1").arg(z.seite + 1));
        return QStringLiteral("[%1 0 R /XYZ null %2 null]").arg(seiten[std::size_t(z.seite)]).arg(zahl(z.hoehe));
    };

    // The outline: chapters at the top, their sections below them, all open.
    const int wurzel = naechste++;
    const std::size_t n = kapitel.size();
    std::vector<int> nr(n), eltern(n);
    std::vector<std::vector<std::size_t>> kinder(n + 1); // index n: the outline's root
    for (std::size_t i = 0, kopf = n; i < n; ++i) {
        nr[i] = naechste++;
        if (kapitel[i].ebene == 1) kopf = i;
        eltern[i] = int(kapitel[i].ebene == 1 ? n : kopf);
        kinder[std::size_t(eltern[i])].push_back(i);
    }
    auto kopfNr = [&](std::size_t e) { return e == n ? wurzel : nr[e]; };
    for (std::size_t i = 0; i < n; ++i) {
        const auto& geschwister = kinder[std::size_t(eltern[i])];
        const std::size_t platz =
            std::size_t(std::find(geschwister.begin(), geschwister.end(), i) - geschwister.begin());
        QString o =
            QStringLiteral("<<\n/Title %1\n/Parent %2 0 R\n/Dest %3\n")
                .arg(pdfText(kapitel[i].titel), QString::number(kopfNr(std::size_t(eltern[i]))), ziel(kapitel[i].ziel));
        if (platz > 0) o += QStringLiteral("/Prev %1 0 R\n").arg(nr[geschwister[platz - 1]]);
        if (platz + 1 < geschwister.size()) o += QStringLiteral("/Next %1 0 R\n").arg(nr[geschwister[platz + 1]]);
        if (!kinder[i].empty())
            o += QStringLiteral("/First %1 0 R\n/Last %2 0 R\n/Count %3\n")
                     .arg(nr[kinder[i].front()])
                     .arg(nr[kinder[i].back()])
                     .arg(kinder[i].size());
        neu[nr[i]] = o + QStringLiteral(">>");
    }
    if (n > 0)
        neu[wurzel] = QStringLiteral("<<\n/Type /Outlines\n/First %1 0 R\n/Last %2 0 R\n/Count %3\n>>")
                          .arg(nr[kinder[n].front()])
                          .arg(nr[kinder[n].back()])
                          .arg(n);
    else
        neu[wurzel] = QStringLiteral("<<\n/Type /Outlines\n/Count 0\n>>");

    for (const Verweis& v : verweise) {
        const int a = naechste++;
        neu[a] = QStringLiteral("<<\n/Type /Annot\n/Subtype /Link\n/Rect [%1 %2 %3 %4]\n/Border [0 0 0]\n/Dest %5\n>>")
                     .arg(zahl(v.flaeche.left()), zahl(v.flaeche.top()), zahl(v.flaeche.right()),
                          zahl(v.flaeche.bottom()), ziel(v.ziel));
        QString& liste = annotsInhalt[std::size_t(v.seite)];
        liste += (liste.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%1 0 R").arg(a);
    }
    for (std::size_t i = 0; i < seiten.size(); ++i)
        if (!annotsInhalt[i].isEmpty()) neu[annots[i]] = QLatin1Char('[') + annotsInhalt[i] + QLatin1Char(']');
    neu[pdf.wurzel] =
        katalog.left(katalog.lastIndexOf(QStringLiteral(">>"))).mid(katalog.indexOf(QStringLiteral("<<"))) +
        QStringLiteral("/Outlines %1 0 R\n/PageMode /UseOutlines\n/Lang (de-DE)\n>>").arg(wurzel);

    // Qt embeds only the glyphs used and tags the descriptor's /FontName ("QYDAAA+DejaVuSans"),
    // but names the fonts themselves untagged, so readers take the subsets for whole fonts.
    // The fonts get the descriptor's name.
    static const QRegularExpression basis(QStringLiteral("/BaseFont\\s*/([^\\s/<>\\[\\]]+)"));
    static const QRegularExpression name(QStringLiteral("/FontName\\s*/([^\\s/<>\\[\\]]+)"));
    auto markierterName = [&](const QString& font) -> QString {
        if (font.contains(QStringLiteral("/FontDescriptor")))
            return name.match(pdf.objekt(verweisIn(font, QStringLiteral("/FontDescriptor")))).captured(1);
        const auto nachfahr =
            QRegularExpression(QStringLiteral("/DescendantFonts\\s*\\[\\s*(\\d+)\\s+0\\s+R")).match(font);
        if (!nachfahr.hasMatch()) return {};
        const QString kind = pdf.objekt(nachfahr.captured(1).toInt());
        if (!kind.contains(QStringLiteral("/FontDescriptor"))) return {};
        return name.match(pdf.objekt(verweisIn(kind, QStringLiteral("/FontDescriptor")))).captured(1);
    };
    for (int nr = 1; nr < int(pdf.versatz.size()); ++nr) {
        if (pdf.versatz[std::size_t(nr)] <= 0 || neu.count(nr)) continue;
        const qint64 von = pdf.versatz[std::size_t(nr)];
        const qint64 stream = pdf.daten.indexOf("stream", von), ende = pdf.daten.indexOf("endobj", von);
        if (stream >= 0 && stream < ende) continue; // font programs and pages' contents stay as they are
        const QString o = pdf.objekt(nr);
        const auto b = basis.match(o);
        if (!b.hasMatch() || b.captured(1).contains(QLatin1Char('+'))) continue;
        const QString markiert = markierterName(o);
        if (!markiert.endsWith(QLatin1Char('+') + b.captured(1))) continue;
        QString inhalt = o.mid(o.indexOf(QStringLiteral("obj")) + 3).trimmed();
        inhalt.replace(basis, QStringLiteral("/BaseFont /") + markiert);
        neu[nr] = inhalt;
    }

    QByteArray anhang = "\n";
    std::map<int, qint64> wo;
    for (const auto& [objekt, inhalt] : neu) {
        wo[objekt] = pdf.daten.size() + anhang.size();
        anhang += QStringLiteral("%1 0 obj\n%2\nendobj\n").arg(objekt).arg(inhalt).toLatin1();
    }
    const qint64 xref = pdf.daten.size() + anhang.size();
    anhang += "xref\n";
    for (auto it = wo.begin(); it != wo.end();) { // one subsection for each run of numbers
        auto ende = it;
        while (std::next(ende) != wo.end() && std::next(ende)->first == ende->first + 1)
            ++ende;
        anhang += QStringLiteral("%1 %2\n").arg(it->first).arg(ende->first - it->first + 1).toLatin1();
        for (auto e = it; e != std::next(ende); ++e)
            anhang += QStringLiteral("%1 00000 n \n").arg(e->second, 10, 10, QLatin1Char('0')).toLatin1();
        it = std::next(ende);
    }
    anhang += QStringLiteral("trailer\n<<\n/Size %1\n/Root %2 0 R\n/Info %3 0 R\n/Prev %4\n>>\nstartxref\n%5\n%%EOF\n")
                  .arg(naechste)
                  .arg(pdf.wurzel)
                  .arg(pdf.info)
                  .arg(pdf.xref)
                  .arg(xref)
                  .toLatin1();
    QFile f(pfad);
    if (!f.open(QIODevice::Append) || f.write(anhang) != anhang.size() || !f.flush())
        abbruch(QStringLiteral("kann nicht schreiben: ") + pfad);
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) abbruch(QStringLiteral("Aufruf: quabit_handbuch QUELLE.html BILDERORDNER ZIEL.pdf"));
    const QString quelle = QString::fromLocal8Bit(argv[1]);
    const QString bilder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
    const QString ziel = QString::fromLocal8Bit(argv[3]);

    const QString version = QString::fromLatin1(quabit::VersionText.data(), qsizetype(quabit::VersionText.size()));
    std::vector<Kapitel> kapitel;
    const QString html =
        setzeVerweise(nummeriere(lies(quelle).replace(QStringLiteral("@VERSION@"), version), kapitel), kapitel);

    // Written under a temporary name first: a failed run leaves no half PDF that looks finished.
    const QString teil = ziel + QStringLiteral(".teil");
    QFile::remove(teil);
    QPdfWriter pdf(teil);
    pdf.setResolution(Aufloesung);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 14, 18, 14),
                                  QPageLayout::Millimeter));
    pdf.setTitle(QStringLiteral("Quabit – Bedienungsanleitung"));
    pdf.setCreator(QStringLiteral("Quabit ") + version);

    const QRectF flaeche = pdf.pageLayout().paintRectPixels(Aufloesung);
    const qreal mm = Aufloesung / 25.4;
    const qreal kopf = 9 * mm, fuss = 9 * mm;
    const QRectF rumpf(0, kopf, flaeche.width(), flaeche.height() - kopf - fuss);

    QTextDocument doc;
    QFont grund(QStringLiteral("DejaVu Sans"));
    grund.setPointSizeF(9.5);
    // Qt shapes without ligatures once a letter spacing is set: the PDF's text then holds
    // "ff" and "fi" as letters, so a search for "Dateizugriff" finds it. A 64th of a pixel
    // at 300 dpi does not show.
    grund.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    doc.setDefaultFont(grund);
    doc.setBaseUrl(QUrl::fromLocalFile(bilder));
    doc.setDocumentMargin(0);
    auto setze = [&](const QString& inhalt) {
        doc.setHtml(QString(html).replace(QStringLiteral("<p>@INHALT@</p>"), inhalt));
        doc.documentLayout()->setPaintDevice(&pdf);
        doc.setPageSize(rumpf.size());
    };
    // The first line's top, so a block that starts a page counts on that page.
    auto obenVon = [&](const QTextBlock& b) {
        return doc.documentLayout()->blockBoundingRect(b).top() +
               (b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineAt(0).y() : 0);
    };
    auto seiteVon = [&](const QTextBlock& b) { return int((obenVon(b) + 1) / rumpf.height()) + 1; };
    // After a change Qt lays out only part of the document again and can leave paragraphs
    // between two tables without lines: they would be missing from the PDF. So every
    // change is followed by a layout of the whole document.
    auto allesNeuSetzen = [&] { doc.markContentsDirty(0, doc.characterCount()); };
    // A heading, or a picture with its caption below, must not end a page: such a block
    // starts the next page instead (QTextDocument knows no "keep with next").
    auto haltZusammen = [&] {
        for (int runde = 0; runde < 100; ++runde) {
            bool verschoben = false;
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
                const QTextBlock n = b.next();
                if (!n.isValid() || n.text().isEmpty()) continue;
                const bool kopf = b.blockFormat().headingLevel() > 0;
                const bool bild = b.text() == QString(QChar::ObjectReplacementCharacter);
                if ((!kopf && !bild) || b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    continue;
                if (seiteVon(b) == seiteVon(n)) continue;
                QTextBlockFormat f = b.blockFormat();
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).setBlockFormat(f);
                allesNeuSetzen();
                verschoben = true;
                break;
            }
            if (!verschoben) return;
        }
    };
    // Qt draws a paragraph's last line of a page once more, hidden by the clip, when it
    // draws the next page (QTextLayout::draw starts one line before the clip): search and
    // copy in a viewer would find that line twice. A paragraph that runs over a page's end
    // is split there into two; the lines stay where they were.
    auto trenneAmSeitenende = [&] {
        for (int runde = 0; runde < 500; ++runde) {
            bool getrennt = false;
            for (QTextBlock b = doc.begin(); b.isValid() && !getrennt; b = b.next()) {
                const QTextLayout* l = b.layout();
                if (!l || l->lineCount() < 2) continue;
                const qreal basis = doc.documentLayout()->blockBoundingRect(b).top() - l->boundingRect().top();
                auto seite = [&](int zeile) { return int((basis + l->lineAt(zeile).y() + 1) / rumpf.height()); };
                for (int j = 1; j < l->lineCount() && !getrennt; ++j) {
                    if (seite(j) == seite(j - 1)) continue;
                    QTextBlockFormat hinten = b.blockFormat();
                    hinten.setTopMargin(0);
                    hinten.setHeadingLevel(0);
                    hinten.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                    QTextCursor c(&doc);
                    c.setPosition(b.position() + l->lineAt(j).textStart());
                    QTextList* liste = b.textList();
                    c.insertBlock(hinten);
                    // The second half continues the item's text: no bullet of its own
                    // (QTextList::remove keeps the text where it was).
                    if (liste) liste->remove(c.block());
                    allesNeuSetzen();
                    getrennt = true;
                }
            }
            if (!getrennt) return;
        }
        abbruch(QStringLiteral("Absätze an den Seitenenden lassen sich nicht trennen"));
    };

    // The page (from 1) and the place of each numbered heading in the finished layout.
    const QRect blatt = pdf.pageLayout().paintRectPixels(Aufloesung); // the printable area on the sheet
    const qreal punkt = 72.0 / Aufloesung;
    const qreal blattHoehe = pdf.pageLayout().fullRectPoints().height();
    auto zielBei = [&](qreal y) { // y in the document -> page and height on the sheet
        const int s = int((y + 1) / rumpf.height());
        return Ziel{s, blattHoehe - (blatt.top() + rumpf.top() + y - s * rumpf.height()) * punkt};
    };
    auto findeKapitel = [&] {
        std::size_t k = 0;
        for (QTextBlock b = doc.begin(); b.isValid() && k < kapitel.size(); b = b.next()) {
            const int ebene = b.blockFormat().headingLevel();
            if (ebene != 1 && ebene != 2) continue;
            if (!b.text().startsWith(kapitel[k].titel.section(QLatin1Char(' '), 0, 0) + QChar::Nbsp)) continue;
            kapitel[k].seite = seiteVon(b);
            kapitel[k].ziel = zielBei(obenVon(b));
            kapitel[k].ziel.hoehe += 3 * mm * punkt; // a little air above the heading
            ++k;
        }
        if (k != kapitel.size()) abbruch(QStringLiteral("Kapitel im Satz nicht gefunden: ") + kapitel[k].titel);
    };

    // Two passes: the table has the same rows both times, so the pages stay where they are.
    setze(inhaltsverzeichnis(kapitel));
    haltZusammen();
    findeKapitel();
    const std::vector<Kapitel> imInhalt = kapitel;
    setze(inhaltsverzeichnis(kapitel));
    haltZusammen();
    trenneAmSeitenende();
    findeKapitel();
    for (std::size_t k = 0; k < kapitel.size(); ++k)
        if (kapitel[k].seite != imInhalt[k].seite)
            abbruch(QStringLiteral("Seite im Inhalt stimmt nicht: ") + kapitel[k].titel);

    // Each row of the table of contents leads to its heading. The contents are the
    // document's first table (the title page has none).
    QTextTable* inhalt = nullptr;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if ((inhalt = qobject_cast<QTextTable*>(f))) break;
    if (!inhalt || inhalt->rows() != int(kapitel.size()) || inhalt->columns() != 2)
        abbruch(QStringLiteral("Inhaltsverzeichnis im Satz nicht gefunden"));
    std::vector<Verweis> verweise;
    for (int r = 0; r < inhalt->rows(); ++r) {
        const QRectF titel =
            doc.documentLayout()->blockBoundingRect(inhalt->cellAt(r, 0).firstCursorPosition().block());
        const QRectF seite =
            doc.documentLayout()->blockBoundingRect(inhalt->cellAt(r, 1).firstCursorPosition().block());
        const Ziel oben = zielBei(std::min(titel.top(), seite.top()));
        const qreal links = (blatt.left() + rumpf.left() + titel.left()) * punkt;
        const qreal rechts = (blatt.left() + rumpf.left() + seite.right()) * punkt;
        const qreal hoehe = (std::max(titel.bottom(), seite.bottom()) - std::min(titel.top(), seite.top())) * punkt;
        verweise.push_back(
            {oben.seite, QRectF(links, oben.hoehe - hoehe, rechts - links, hoehe), kapitel[std::size_t(r)].ziel});
    }

    // Each reference in the text leads to its heading: one link area per line it stands on.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l) continue;
        const QPointF ursprung = doc.documentLayout()->blockBoundingRect(b).topLeft() - l->boundingRect().topLeft();
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment teil = f.fragment();
            const QStringList namen = teil.charFormat().anchorNames();
            if (namen.isEmpty() || !namen.front().startsWith(QStringLiteral("zu:"))) continue;
            const auto k = kapitelMitId(kapitel, namen.front().mid(3));
            if (k == kapitel.end())
                abbruch(QStringLiteral("Verweis auf eine unbekannte Überschrift: ") + namen.front());
            // Qt keeps an anchor's name on its first letter only; the reference is as long as its text.
            const int von = teil.position() - b.position(), bis = von + int(k->verweis.size());
            for (int j = 0; j < l->lineCount(); ++j) {
                const QTextLine z = l->lineAt(j);
                const int a = std::max(von, z.textStart()), e = std::min(bis, z.textStart() + z.textLength());
                if (a >= e) continue;
                const qreal x1 = ursprung.x() + z.cursorToX(a), x2 = ursprung.x() + z.cursorToX(e);
                const Ziel oben = zielBei(ursprung.y() + z.y());
                verweise.push_back(
                    {oben.seite,
                     QRectF((blatt.left() + rumpf.left() + std::min(x1, x2)) * punkt, oben.hoehe - z.height() * punkt,
                            std::abs(x2 - x1) * punkt, z.height() * punkt),
                     k->ziel});
            }
        }
    }

    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = bild.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!QFileInfo::exists(bilder + name)) abbruch(QStringLiteral("Bild fehlt: ") + bilder + name);
    }

    QPainter p(&pdf);
    const int seiten = doc.pageCount();
    // The layout's clip stays half a pixel inside the page, so a line that ends on the
    // page's lower edge, or starts on it, is drawn on one page only.
    QAbstractTextDocumentLayout::PaintContext ctx;
    QFont klein = grund;
    klein.setPointSizeF(8);
    const QColor teal(0, 128, 128), grau(110, 110, 110);
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) pdf.newPage();
        p.save();
        p.translate(rumpf.left(), rumpf.top() - i * rumpf.height());
        const QRectF ausschnitt(0, i * rumpf.height(), rumpf.width(), rumpf.height());
        p.setClipRect(ausschnitt);
        ctx.clip = ausschnitt.adjusted(0, 0.5, 0, -0.5);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        if (i == 0) continue; // the title page has neither head nor foot
        p.setFont(klein);
        p.setPen(teal);
        p.drawText(QRectF(0, 0, flaeche.width(), kopf - 2 * mm), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Quabit – vom Fehler zum Bit"));
        p.setPen(grau);
        p.drawText(QRectF(0, 0, flaeche.width(), kopf - 2 * mm), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Bedienungsanleitung, Version ") + version);
        p.setPen(QPen(teal, 0.3 * mm));
        p.drawLine(QPointF(0, kopf - 1.2 * mm), QPointF(flaeche.width(), kopf - 1.2 * mm));
        p.setPen(grau);
        p.drawText(QRectF(0, flaeche.height() - fuss + 3 * mm, flaeche.width(), fuss - 3 * mm),
                   Qt::AlignRight | Qt::AlignTop, QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten));
    }
    if (!p.end()) abbruch(QStringLiteral("kann nicht schreiben: ") + teil);
    for (Kapitel& k : kapitel)
        k.titel = k.titel.simplified();
    verzeichnisAnhaengen(teil, kapitel, verweise);
    QFile::remove(ziel);
    if (!QFile::rename(teil, ziel)) abbruch(QStringLiteral("kann nicht umbenennen: ") + teil);
    return 0;
}
