// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The Safety panel: DB18 address of the chosen signal, its symbol from the
// safety program, and the copy button's two states.
#include "Testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace quabit;
using namespace quabit::test;

namespace {
// Builds the settings lines with the window position not saved, SIN_Art=4 (the Safety layout), and
// DB18 saving on with the given SPF path. Tests pass "C:\\*.SPF" where no file should be read, and
// this is also the value the program falls back to (see verschwundeneDateiEinmal).
QStringList ini(const QString& spf) {
    return {QStringLiteral("[Fenster]"), QStringLiteral("Pos_save=0"),  QStringLiteral("SIN_Art=4"),
            QStringLiteral("[Quabit]"),  QStringLiteral("DB18_save=1"), QStringLiteral("DB18_Pfad=") + spf};
}

// A user's choice in a list: the item, then the selection handler.
void waehle(QComboBox* liste, int index) {
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. The
    // signal is emitted by hand so the program's handler runs as if clicked.
    liste->setCurrentIndex(index);
    Q_EMIT liste->activated(index);
}
} // namespace

// Each test builds its own Lauf with the Safety layout and drives the kind list (ComboBox_S_Art)
// and the element list (ComboBox_S_Bit).
class SafetyPanelTest : public QObject {
    Q_OBJECT

    QComboBox* art(Lauf& l) { return l.w<QComboBox>(QStringLiteral("ComboBox_S_Art")); }
    QComboBox* bit(Lauf& l) { return l.w<QComboBox>(QStringLiteral("ComboBox_S_Bit")); }
    QPushButton* knopf(Lauf& l) { return l.w<QPushButton>(QStringLiteral("Button_DB18Sym")); }
    // The copy button and its label must be shown and hidden together. A mismatch logs a warning
    // and counts as not visible, so a half-shown pair fails the test.
    bool knopfSichtbar(Lauf& l) {
        const bool k = !knopf(l)->isHidden(), b = !l.w<QLabel>(QStringLiteral("Label_DB18Sym"))->isHidden();
        if (k != b) qWarning("Knopf und Beschriftung nicht gleich sichtbar");
        return k && b;
    }

private Q_SLOTS:
    // The clipboard is seeded before each test so a comparison can tell whether the program copied
    // something.
    void init() { setzeZwischenablage(QStringLiteral("vorher")); }

    void listen() {
        Lauf l;
        l.schreibeIni(ini(QStringLiteral("C:\\*.SPF")));
        QVERIFY(l.starte());
        // Ten kinds, from SPL_DATA.INSEP at index 0 to SPL_DELTA.MARKERSIP at index 9. Elements
        // are labelled [1] to [64], so the list index is the element minus 1.
        QCOMPARE(art(l)->count(), 10);
        QCOMPARE(art(l)->itemText(0), QStringLiteral("SPL_DATA.INSEP"));
        QCOMPARE(art(l)->itemText(9), QStringLiteral("SPL_DELTA.MARKERSIP"));
        QCOMPARE(art(l)->maxVisibleItems(), 10);
        QCOMPARE(bit(l)->count(), 64);
        QCOMPARE(bit(l)->itemText(0), QStringLiteral("[1]"));
        QCOMPARE(bit(l)->itemText(63), QStringLiteral("[64]"));
        // Neither list is editable, so only listed kinds and elements can be chosen.
        QVERIFY(!art(l)->isEditable() && !bit(l)->isEditable());
    }

    // Both lists drop down at their field as a scrolling list of ten rows, in a
    // style that would otherwise open a screen-high list over the field as well.
    void listeAmFeld_data() {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<QString>("liste");
        // Four rows: each of the two styles with each of the two lists.
        for (const char* stil : {"Fusion", "Windows"})
            for (const char* liste : {"ComboBox_S_Bit", "ComboBox_S_Art"})
                QTest::addRow("%s %s", stil, liste) << QString::fromLatin1(stil) << QString::fromLatin1(liste);
    }
    void listeAmFeld() {
        QFETCH(QString, stil);
        QFETCH(QString, liste);
        // The current style is saved so the guard below can restore it when the test leaves.
        const QString vorher = QApplication::style()->name();
        QApplication::setStyle(stil);
        // The destructor restores the style even when a failed QVERIFY returns early, so later
        // tests do not run in the changed style.
        struct Zurueck {
            QString stil;
            ~Zurueck() { QApplication::setStyle(stil); }
        } zurueck{vorher};
        Lauf l;
        l.schreibeIni(ini(QStringLiteral("C:\\*.SPF")));
        QVERIFY(l.starte());
        QCOMPARE(l.w<QComboBox>(liste)->maxVisibleItems(), 10);
        // An empty string means the drop-down passed the check; anything else describes what
        // failed and is printed with the failure.
        const QString fehler = pruefeAufklappliste(l.w<QComboBox>(liste), 10);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }

    void db18Adresse_data() {
        QTest::addColumn<int>("artIndex");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("beschreibung");
        // The expected addresses follow byte 38 + 8·kind + (element−1)/8 and bit (element−1)%8.
        // For example, kind 4 with element 17 gives 38 + 32 + 2 = 72, bit 0. Kind 9 with element
        // 64 gives 38 + 72 + 7 = 117, bit 7.
        QTest::newRow("0/1") << 0 << 1 << "DB18.DBX 38.0"
                             << "SPL Eingang : SPL_DATA.INSEP[1]";
        QTest::newRow("0/9") << 0 << 9 << "DB18.DBX 39.0"
                             << "SPL Eingang : SPL_DATA.INSEP[9]";
        QTest::newRow("0/64") << 0 << 64 << "DB18.DBX 45.7"
                              << "SPL Eingang : SPL_DATA.INSEP[64]";
        QTest::newRow("4/17") << 4 << 17 << "DB18.DBX 72.0"
                              << "SPL Anwender : SPL_DATA.MARKERSIP[17]";
        QTest::newRow("9/64") << 9 << 64 << "DB18.DBX 117.7"
                              << "Pegelunterschied NC-PLC : SPL_DELTA.MARKERSIP[64]";
    }
    void db18Adresse() {
        QFETCH(int, artIndex);
        QFETCH(int, element);
        QFETCH(QString, adresse);
        QFETCH(QString, beschreibung);
        Lauf l;
        l.schreibeIni(ini(QStringLiteral("C:\\*.SPF")));
        QVERIFY(l.starte());
        waehle(art(l), artIndex);
        // The clipboard is seeded again after the kind is chosen, so the final check proves that
        // choosing the element copies the address.
        setzeZwischenablage(QStringLiteral("vorher"));
        waehle(bit(l), element - 1);
        QCOMPARE(l.text(QStringLiteral("Label_DB18")), adresse);
        QCOMPARE(l.text(QStringLiteral("Label_SArt")), beschreibung);
        // Without an SPF file there is no error text and the symbol line keeps only its prefix.
        QCOMPARE(l.text(QStringLiteral("Label_SFehler")), QString());
        QCOMPARE(l.text(QStringLiteral("Label_SText")), QStringLiteral("Symbolik aus SPF : "));
        QCOMPARE(zwischenablage(), adresse);
        QVERIFY(!knopfSichtbar(l));
        QVERIFY(l.meldungen().isEmpty());
    }

    void symbol_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("artIndex");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("symbolzeile");
        QTest::addColumn<bool>("knopf");
        // The rows cover four cases. When an element is defined twice, the first definition is
        // shown. A name keeps the file's spelling. An undefined element shows "Keine Symbolik
        // vorhanden" and hides the button. A file with no complete definition shows only the
        // prefix and also hides the button.
        QTest::newRow("gefunden, erste Definition gewinnt") << "SAVE.SPF" << 0 << 1 << "NOT_HALT_KANAL1" << true;
        QTest::newRow("Schreibweise wie in der Datei") << "SAVE.SPF" << 1 << 3 << "tuer_verriegelt" << true;
        QTest::newRow("nicht definiert") << "SAVE.SPF" << 0 << 3 << "Keine Symbolik vorhanden" << false;
        QTest::newRow("keine Definition") << "KEINE_DEFINITION.SPF" << 0 << 1 << "Symbolik aus SPF : " << false;
    }
    void symbol() {
        QFETCH(QString, datei);
        QFETCH(int, artIndex);
        QFETCH(int, element);
        QFETCH(QString, symbolzeile);
        QFETCH(bool, knopf);
        Lauf l;
        // daten() is the folder with the test files; the SPF path is written into the settings
        // before the start.
        l.schreibeIni(ini(daten() + datei));
        QVERIFY(l.starte());
        waehle(art(l), artIndex);
        waehle(bit(l), element - 1);
        QCOMPARE(l.text(QStringLiteral("Label_SText")), symbolzeile);
        QCOMPARE(knopfSichtbar(l), knopf);
        QVERIFY(l.meldungen().isEmpty());
    }

    // A file without any complete definition leaves the button as it was.
    void keineDefinitionLaesstKnopfStehen() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("SAVE.SPF")));
        QVERIFY(l.starte());
        // After the start, element [1] of kind 0 is selected, and SAVE.SPF defines it.
        QVERIFY(knopfSichtbar(l)); // element 1 has a symbol
        // The path is changed in the record directly, not through the settings window, so the next
        // choice reads the other file.
        l.zustand.e.Pfad_Sf = QString(daten() + QStringLiteral("KEINE_DEFINITION.SPF")).toStdString();
        // Index 1 selects element [2].
        waehle(bit(l), 1);
        QCOMPARE(l.text(QStringLiteral("Label_SText")), QStringLiteral("Symbolik aus SPF : "));
        // The file without any definition leaves the button visible from the earlier symbol.
        QVERIFY(knopfSichtbar(l));
        l.zustand.e.Pfad_Sf = QString(daten() + QStringLiteral("SAVE.SPF")).toStdString();
        waehle(bit(l), 2); // [3]: not defined
        QVERIFY(!knopfSichtbar(l));
    }

    void kopierknopfZweiZustaende() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("SAVE.SPF")));
        QVERIFY(l.starte());
        QCOMPARE(knopf(l)->text(), QStringLiteral("DB18 Bit für Step7"));
        QCOMPARE(knopf(l)->toolTip(), QStringLiteral(" DB18 Bit in den Zwischenspeicher"));
        // Each click copies what the current caption names and then switches the caption. The
        // first click copies the DB18 address, the next copies the symbol.
        klick(knopf(l));
        QCOMPARE(zwischenablage(), QStringLiteral("DB18.DBX 38.0"));
        QCOMPARE(knopf(l)->text(), QStringLiteral("Symbolik aus SPF"));
        QCOMPARE(knopf(l)->toolTip(), QStringLiteral(" Symbolik aus dem Saveprogramm in den Zwischenspeicher"));
        klick(knopf(l));
        QCOMPARE(zwischenablage(), QStringLiteral("NOT_HALT_KANAL1"));
        QCOMPARE(knopf(l)->text(), QStringLiteral("DB18 Bit für Step7"));
        // The caption is kept while the button is hidden and shown again.
        klick(knopf(l));
        waehle(bit(l), 2);
        QVERIFY(!knopfSichtbar(l));
        waehle(bit(l), 0);
        QVERIFY(knopfSichtbar(l));
        // Showing the button again for element [1] keeps the caption it had before it was hidden.
        QCOMPARE(knopf(l)->text(), QStringLiteral("Symbolik aus SPF"));
    }

    void verschwundeneDateiEinmal() {
        Lauf l;
        const QString pfad = l.ordner() + QStringLiteral("SAVE.SPF");
        // The file is copied into the run's own folder so it can be deleted during the test.
        QVERIFY(QFile::copy(daten() + QStringLiteral("SAVE.SPF"), pfad));
        l.schreibeIni(ini(pfad));
        QVERIFY(l.starte());
        QVERIFY(knopfSichtbar(l));
        QVERIFY(QFile::remove(pfad));
        // Two element choices after the file is gone give only one message. After the first
        // failure the path falls back to "C:\\*.SPF", so the second choice reads no file.
        waehle(bit(l), 1);
        waehle(bit(l), 0);
        // The message keeps its "\n\r" pairs around the path exactly as written.
        QCOMPARE(l.meldungen(), QStringList{QStringLiteral("Die Datei \n\r") + pfad +
                                            QStringLiteral("\n\rist nicht mehr erreichbar")});
        QCOMPARE(l.zustand.e.Pfad_Sf, std::string("C:\\*.SPF"));
        QCOMPARE(l.text(QStringLiteral("Label_SText")), QStringLiteral("Symbolik aus SPF : "));
        QVERIFY(!knopfSichtbar(l));
    }

    void freigabeImEinstellungsfensterVersteckt() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("SAVE.SPF")));
        QVERIFY(l.starte());
        QVERIFY(knopfSichtbar(l));
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        // SpeedButton6 in the settings window drops the SPF choice. The record and its label
        // return to "C:\\*.SPF", and the copy button in the main window is hidden.
        klick(l.w<QPushButton>(QStringLiteral("SpeedButton6")));
        QVERIFY(!knopfSichtbar(l));
        QCOMPARE(l.zustand.e.Pfad_Sf, std::string("C:\\*.SPF"));
        QCOMPARE(l.text(QStringLiteral("Label_Pfad_Sf")), QStringLiteral("C:\\*.SPF"));
    }
};

QUABIT_QT_TEST_MAIN(SafetyPanelTest)
#include "SafetyPanelTest.moc"
