// Turns the manual's HTML into Quabit.pdf with QTextDocument and QPdfWriter:
// A4, a running head and "Seite n von m" on every page after the title page,
// numbered chapter headings and a table of contents with the pages the layout
// gives. No network, no TeX: the pictures come from the folder given.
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
#include <QUrl>

#include <cstdio>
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

struct Kapitel {
    int ebene;
    QString titel; // with its number
    int seite = 0;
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
        kapitel.push_back({ebene, nummer + QStringLiteral("  ") + titel.simplified()});
        aus += html.mid(pos, m.capturedStart() - pos);
        aus += QStringLiteral("<h%1%2>%3&nbsp;&nbsp;%4</h%1>").arg(m.captured(1), m.captured(2), nummer, m.captured(3));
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
    const QString html = nummeriere(lies(quelle).replace(QStringLiteral("@VERSION@"), version), kapitel);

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
    doc.setDefaultFont(grund);
    doc.setBaseUrl(QUrl::fromLocalFile(bilder));
    doc.setDocumentMargin(0);
    auto setze = [&](const QString& inhalt) {
        doc.setHtml(QString(html).replace(QStringLiteral("<p>@INHALT@</p>"), inhalt));
        doc.documentLayout()->setPaintDevice(&pdf);
        doc.setPageSize(rumpf.size());
    };
    auto seiteVon = [&](const QTextBlock& b) {
        // The first line's top, so a block that starts a page counts on that page.
        const qreal oben = doc.documentLayout()->blockBoundingRect(b).top() +
                           (b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineAt(0).y() : 0);
        return int((oben + 1) / rumpf.height()) + 1;
    };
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
                verschoben = true;
                break;
            }
            if (!verschoben) return;
        }
    };
    // Two passes: the table has the same rows both times, so the pages stay where they are.
    setze(inhaltsverzeichnis(kapitel));
    haltZusammen();
    std::size_t k = 0;
    for (QTextBlock b = doc.begin(); b.isValid() && k < kapitel.size(); b = b.next()) {
        const int ebene = b.blockFormat().headingLevel();
        if (ebene != 1 && ebene != 2) continue;
        if (!b.text().startsWith(kapitel[k].titel.section(QLatin1Char(' '), 0, 0) + QChar::Nbsp)) continue;
        kapitel[k++].seite = seiteVon(b);
    }
    if (k != kapitel.size()) abbruch(QStringLiteral("Kapitel im Satz nicht gefunden: ") + kapitel[k].titel);
    setze(inhaltsverzeichnis(kapitel));
    haltZusammen();

    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]+)\""));
    for (auto it = bild.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!QFileInfo::exists(bilder + name)) abbruch(QStringLiteral("Bild fehlt: ") + bilder + name);
    }

    QPainter p(&pdf);
    const int seiten = doc.pageCount();
    QFont klein = grund;
    klein.setPointSizeF(8);
    const QColor teal(0, 128, 128), grau(110, 110, 110);
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) pdf.newPage();
        p.save();
        p.translate(rumpf.left(), rumpf.top() - i * rumpf.height());
        doc.drawContents(&p, QRectF(0, i * rumpf.height(), rumpf.width(), rumpf.height()));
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
    QFile::remove(ziel);
    if (!QFile::rename(teil, ziel)) abbruch(QStringLiteral("kann nicht umbenennen: ") + teil);
    return 0;
}
