// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The history of numbers in the main window: what a conversion records, the
// list under the number field (button, Alt+Down), a choice from it, and the
// section the close writes into Quabit.ini.
#include "Testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace quabit;
using namespace quabit::test;

namespace {

QStringList ini(const QStringList& verlauf = {}) {
    QStringList z{QStringLiteral("[Fenster]"),  QStringLiteral("Pos_x=300"),         QStringLiteral("Pos_y=200"),
                  QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=1"),         QStringLiteral("[Quabit]"),
                  QStringLiteral("DB2_save=0"), QStringLiteral("DB2_Pfad=C:\\*.com")};
    if (!verlauf.isEmpty()) z << QStringLiteral("[Verlauf]") << verlauf;
    return z;
}

// Two entries: the newest in "neue Struktur", the older in "alte Struktur".
const QStringList zweiEintraege{QStringLiteral("Nummer1=510102,1"), QStringLiteral("Nummer2=700000,0")};

// "510102,1 700000,0" as a list.
QStringList eintr(const char* texte) {
    return QString::fromLatin1(texte).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The history as "nummer,layout" texts, newest first.
QStringList verlauf(const Lauf& l) {
    QStringList t;
    for (const Verlaufseintrag& e : l.zustand.e.verlauf)
        t << QString::fromStdString(e.nummer) + QLatin1Char(',') + QString::number(e.layout);
    return t;
}

QListWidget* offeneListe() {
    auto* liste = qobject_cast<QListWidget*>(QApplication::activePopupWidget());
    return liste && liste->isVisible() && liste->objectName() == QLatin1String("Liste_Verlauf") ? liste : nullptr;
}

QStringList eintraege(const QListWidget* liste) {
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

// The section's lines as the close wrote them.
QStringList verlaufImIni(const Lauf& l) {
    QFile f(l.ordner() + QStringLiteral("Quabit.ini"));
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<keine Datei>")};
    QStringList t;
    bool drin = false;
    for (const QString& z : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"))) {
        if (z.startsWith(QLatin1Char('[')))
            drin = z == QLatin1String("[Verlauf]");
        else if (drin && z.startsWith(QLatin1String("Nummer")))
            t << z;
    }
    return t;
}

} // namespace

class VerlaufTest : public QObject {
    Q_OBJECT

    QLineEdit* nr(Lauf& l) { return l.w<QLineEdit>(QStringLiteral("Edit_Nr")); }
    QToolButton* knopf(Lauf& l) { return l.w<QToolButton>(QStringLiteral("Button_Verlauf")); }
    void gibEin(Lauf& l, const QString& nummer) {
        nr(l)->clear();
        QTest::keyClicks(nr(l), nummer);
    }

private Q_SLOTS:
    void init() { setzeZwischenablage(QStringLiteral("vorher")); }

    // What goes into the history: a number whose address was shown, by
    // "zeige Bit", Enter, a row of the list or a choice from the history, with
    // the layout it was converted in. Not a refused number, not one that
    // failed the number format, not the conversion of a layout switch.
    void aufzeichnen_data() {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList vorher = eintr("700000,0"); // from the file
        QTest::newRow("zeige Bit") << "klick"
                                   << "510102" << 1 << eintr("510102,1 700000,0");
        QTest::newRow("Enter") << "enter"
                               << "510102" << 1 << eintr("510102,1 700000,0");
        QTest::newRow("Struktur gemerkt") << "klick"
                                          << "510102" << 3 << eintr("510102,3 700000,0");
        QTest::newRow("schon da: nach vorn, neue Struktur") << "klick"
                                                            << "700000" << 2 << eintr("700000,2");
        QTest::newRow("abgewiesen") << "klick"
                                    << "70000" << 1 << vorher;
        QTest::newRow("kein Integerwert") << "klick"
                                          << "7a0000" << 1 << vorher;
        QTest::newRow("nur Strukturwechsel") << "wechsel"
                                             << "510102" << 0 << vorher;
        QTest::newRow("aus der Liste") << "liste"
                                       << "510102" << 1 << eintr("510102,1 700000,0");
        QTest::newRow("aus der Liste in Safety") << "liste"
                                                 << "510102" << 4 << vorher;
    }
    void aufzeichnen() {
        QFETCH(QString, weg);
        QFETCH(QString, nummer);
        QFETCH(int, art);
        QFETCH(QStringList, erwartet);
        Lauf l;
        l.schreibeIni(ini({QStringLiteral("Nummer1=700000,0")}));
        QVERIFY(l.starte());
        QCOMPARE(verlauf(l), QStringList{QStringLiteral("700000,0")}); // activations record nothing
        if (weg == QLatin1String("wechsel")) {
            gibEin(l, nummer);
            setzeZwischenablage(QStringLiteral("vorher"));
            klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art)));
            QVERIFY(zwischenablage() != QStringLiteral("vorher")); // converted and copied, ...
        } else if (weg == QLatin1String("liste")) {
            klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art)));
            l.haupt().uebernimmAlarm(nummer, QStringLiteral("DB2.DBX 312.2"));
        } else {
            klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art)));
            gibEin(l, nummer);
            if (weg == QLatin1String("enter"))
                QTest::keyClick(nr(l), Qt::Key_Return);
            else
                klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        }
        QCOMPARE(verlauf(l), erwartet); // ... but only what was asked for counts
        QCOMPARE(knopf(l)->isEnabled(), true);
    }

    // The button and Alt+Down in the number field open the list under the
    // field, newest first, each with its layout's name, the newest current.
    void oeffnen_data() {
        QTest::addColumn<bool>("mitTaste");
        QTest::newRow("Knopf") << false;
        QTest::newRow("Alt+Pfeil nach unten") << true;
    }
    void oeffnen() {
        QFETCH(bool, mitTaste);
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        QVERIFY(knopf(l)->isVisible() && knopf(l)->isEnabled());
        QCOMPARE(knopf(l)->toolTip(), QStringLiteral("Verlauf (Alt+Pfeil nach unten)"));
        QCOMPARE(knopf(l)->accessibleName(), QStringLiteral("Verlauf"));
        if (mitTaste)
            QTest::keyClick(nr(l), Qt::Key_Down, Qt::AltModifier);
        else
            klick(knopf(l));
        QTRY_VERIFY(offeneListe());
        QListWidget* liste = offeneListe();
        QCOMPARE(eintraege(liste),
                 (QStringList{QStringLiteral("510102  (neue Struktur)"), QStringLiteral("700000  (alte Struktur)")}));
        QCOMPARE(liste->currentRow(), 0);
        const QPoint unterFeld = nr(l)->mapToGlobal(QPoint(0, nr(l)->height()));
        // (the offscreen platform puts a window's content 2 px in from where it was placed)
        const QPoint abstand = liste->geometry().topLeft() - unterFeld;
        QVERIFY2(abstand.x() >= 0 && abstand.x() <= 2 && abstand.y() >= 0 && abstand.y() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(abstand.x()).arg(abstand.y())));
        QTest::keyClick(liste, Qt::Key_Escape);
    }

    // The button sits inside the number field: the controls around it keep
    // their places, the number stays centred and whole.
    void knopfImFeld() {
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        QCOMPARE(nr(l)->geometry(), QRect(7, 7, 153, 38));
        QCOMPARE(l.w<QPushButton>(QStringLiteral("BitBtn_Bit"))->geometry(), QRect(168, 7, 97, 38));
        QVERIFY(nr(l)->rect().contains(knopf(l)->geometry()));
        const QMargins m = nr(l)->textMargins();
        QCOMPARE(m.left(), m.right());
        const int frei = nr(l)->width() - m.left() - m.right() - 4;
        QVERIFY2(nr(l)->fontMetrics().horizontalAdvance(QStringLiteral("888888")) <= frei,
                 qPrintable(QString::number(frei)));
    }

    // A choice converts as "zeige Bit" does: the layout of the entry first
    // (the selector too), the address shown and copied, the number selected,
    // and the number at the front of the history again.
    void wahl_data() {
        QTest::addColumn<int>("runter");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<bool>("mitMaus");
        QTest::newRow("neueste, gleiche Struktur")
            << 0 << "510102" << 1 << "DB2.DBX 312.2" << eintr("510102,1 700000,0") << false;
        QTest::newRow("ältere, andere Struktur")
            << 1 << "700000" << 0 << "DB2.DBX 180.0" << eintr("700000,0 510102,1") << false;
        QTest::newRow("ältere, mit der Maus")
            << 1 << "700000" << 0 << "DB2.DBX 180.0" << eintr("700000,0 510102,1") << true;
    }
    void wahl() {
        QFETCH(int, runter);
        QFETCH(QString, nummer);
        QFETCH(int, art);
        QFETCH(QString, adresse);
        QFETCH(QStringList, danach);
        QFETCH(bool, mitMaus);
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        gibEin(l, QStringLiteral("123"));
        QTest::keyClick(nr(l), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(offeneListe());
        if (mitMaus) {
            QListWidget* liste = offeneListe();
            const QRect zeile = liste->visualItemRect(liste->item(runter));
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
        } else {
            for (int i = 0; i < runter; ++i)
                QTest::keyClick(offeneListe(), Qt::Key_Down);
            QTest::keyClick(offeneListe(), Qt::Key_Return);
        }
        QTRY_VERIFY(!offeneListe());
        QCOMPARE(nr(l)->text(), nummer);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), adresse);
        QCOMPARE(zwischenablage(), adresse);
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art))->isChecked());
        QCOMPARE(l.zustand.e.SIN_Art, art);
        QCOMPARE(nr(l)->selectedText(), nummer);
        QCOMPARE(QApplication::focusWidget(), nr(l));
        QCOMPARE(verlauf(l), danach);
        QVERIFY(l.meldungen().isEmpty());
    }

    // Escape, and a click beside the list, close it with nothing changed.
    void schliessenOhneWahl_data() {
        QTest::addColumn<bool>("klickDaneben");
        QTest::newRow("Escape") << false;
        QTest::newRow("Klick daneben") << true;
    }
    void schliessenOhneWahl() {
        QFETCH(bool, klickDaneben);
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        gibEin(l, QStringLiteral("510103"));
        setzeZwischenablage(QStringLiteral("vorher"));
        klick(knopf(l));
        QTRY_VERIFY(offeneListe());
        QTest::keyClick(offeneListe(), Qt::Key_Down);
        if (klickDaneben) // a popup gets the clicks outside it, at a place outside its rectangle
            QTest::mouseClick(offeneListe(), Qt::LeftButton, {}, QPoint(offeneListe()->width() + 40, 10));
        else
            QTest::keyClick(offeneListe(), Qt::Key_Escape);
        QTRY_VERIFY(!offeneListe());
        QCOMPARE(nr(l)->text(), QStringLiteral("510103"));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 554.0"));
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_1"))->isChecked());
        QCOMPARE(verlauf(l), (QStringList{QStringLiteral("510102,1"), QStringLiteral("700000,0")}));
    }

    // A file without the section: an empty history, the button disabled,
    // Alt+Down opens nothing; the first conversion enables it.
    void leererVerlauf() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        QVERIFY(l.zustand.e.verlauf.empty());
        QVERIFY(knopf(l)->isVisible());
        QVERIFY(!knopf(l)->isEnabled());
        QTest::keyClick(nr(l), Qt::Key_Down, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        l.haupt().zeigeVerlauf();
        QVERIFY(!QApplication::activePopupWidget());
        gibEin(l, QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QVERIFY(knopf(l)->isEnabled());
    }

    // In Safety the number field's panel and the button are away, and
    // Alt+Down opens nothing.
    void safety() {
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_4")));
        QVERIFY(!knopf(l)->isVisible());
        l.haupt().zeigeVerlauf();
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The close writes the history beside the other close-time values; the
    // next start reads it back.
    void schliessenSchreibtVerlauf() {
        Lauf l;
        l.schreibeIni(ini({QStringLiteral("Nummer1=700000,0")}));
        QVERIFY(l.starte());
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_3")));
        gibEin(l, QStringLiteral("510102"));
        QTest::keyClick(nr(l), Qt::Key_Return);
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_1")));
        gibEin(l, QStringLiteral("700100"));
        QTest::keyClick(nr(l), Qt::Key_Return);
        QVERIFY(l.haupt().close());
        QCOMPARE(verlaufImIni(l), (QStringList{QStringLiteral("Nummer1=700100,1"), QStringLiteral("Nummer2=510102,3"),
                                               QStringLiteral("Nummer3=700000,0")}));
        QCOMPARE(l.iniWert(QStringLiteral("Pos_save")), QStringLiteral("0"));
        QCOMPARE(l.iniWert(QStringLiteral("DB2_save")), QStringLiteral("0"));
        QCOMPARE(l.meldungen(), QStringList());
    }

    // A refused write at close: the same box as without a history.
    void schliessenMitVerlaufVerweigert() {
        Lauf l;
        l.schreibeIni(ini(zweiEintraege));
        QVERIFY(l.starte());
        const QString pfad = l.ordner() + QStringLiteral("Quabit.ini");
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir().mkdir(pfad)); // a folder in its place: nobody may write there
        l.haupt().close();
        QCOMPARE(l.meldungen(),
                 QStringList{QStringLiteral("In ") + pfad + QStringLiteral(" kann nicht geschrieben werden")});
    }
};

QUABIT_QT_TEST_MAIN(VerlaufTest)
#include "VerlaufTest.moc"
