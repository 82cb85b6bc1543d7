// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The DB2 panel: layout switch, refused numbers, the number-format failure,
// Enter as "zeige Bit", and the alarm text from the chosen file.
#include "Testumgebung.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <thread>

using namespace quabit;
using namespace quabit::test;

namespace {
// These are the expected base colors of the number field: lime after an accepted or converted
// number, red after a refused one. QColor compares exact RGB values, so any other shade fails.
const QColor limette(0, 255, 0), rot(255, 0, 0);

QStringList ini(const QString& db2Pfad = QStringLiteral("C:\\*.com")) {
    // SIN_Art=1 makes every run start in layout 1, and saving the window position is turned off.
    // DB2_Pfad has to remain the last line because verschwundeneDateiWirdEinmalGemeldet overwrites
    // zeilen.last().
    return {QStringLiteral("[Fenster]"), QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=1"),
            QStringLiteral("[Quabit]"),  QStringLiteral("DB2_save=1"), QStringLiteral("DB2_Pfad=") + db2Pfad};
}

QString nichtErreichbar(const QString& pfad) {
    // The order "\n\r" on both sides of the path must match the box text exactly, as in the
    // AnzeigeTest helper.
    return QStringLiteral("Die Datei \n\r") + pfad + QStringLiteral("\n\rist nicht mehr erreichbar");
}
} // namespace

// Each slot builds its own Lauf, so no field content, layout or chosen file carries over from one
// test to the next.
class DB2PanelTest : public QObject {
    Q_OBJECT

    QLineEdit* nr(Lauf& l) { return l.w<QLineEdit>(QStringLiteral("Edit_Nr")); }
    void gibEin(Lauf& l, const QString& nummer) {
        // The field is cleared first so the new digits do not get appended to its old content.
        // keyClicks sends real key events, so the field's input handling applies, unlike with
        // setText.
        nr(l)->clear();
        QTest::keyClicks(nr(l), nummer);
    }

private Q_SLOTS:
    // init runs before every slot. The marker lets a test tell whether a conversion copied an
    // address or left the clipboard alone.
    void init() { setzeZwischenablage(QStringLiteral("vorher")); }

    void artWechsel_data() {
        // Each row gives a number, the layout index picked through RadioGroup_<art>, the expected
        // address and the expected SIN label.
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("sin");
        QTest::newRow("alte Struktur") << "700000" << 0 << "DB2.DBX 180.0"
                                       << "SIN 8x0D pl / sl";
        QTest::newRow("neue Struktur") << "510102" << 1 << "DB2.DBX 312.2"
                                       << "SIN 8x0D sl";
        QTest::newRow("SIN ONE") << "700100" << 2 << "DB2.DBX 562.0"
                                 << "SIN ONE";
        QTest::newRow("SIN ONE symbolisch") << "510102" << 3 << "\"LBP_AlarmMsgs\".ChanA[1].FDD_RID_5C01xx[2]"
                                            << "SIN ONE symbolisch";
    }
    void artWechsel() {
        QFETCH(QString, nummer);
        QFETCH(int, art);
        QFETCH(QString, adresse);
        QFETCH(QString, sin);
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        gibEin(l, nummer);
        // The radio click alone converts the number already typed. BitBtn_Bit is not pressed.
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art)));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), adresse);
        // Every accepted conversion also copies its address to the clipboard, replacing the
        // "vorher" marker.
        QCOMPARE(zwischenablage(), adresse);
        QCOMPARE(l.text(QStringLiteral("Label_SIN")), sin);
        // The stored layout index follows the chosen button.
        QCOMPARE(l.zustand.e.SIN_Art, art);
        QCOMPARE(nr(l)->palette().color(QPalette::Base), limette);
    }

    // A 60-character symbolic address is shown whole; a short one keeps the design's 27 pixels.
    void langeSymbolischeAdresseGanz() {
        Lauf l;
        // The [DB2] lines are appended after the ones ini() writes, so the [Fenster] and [Quabit]
        // entries stay as they are.
        l.schreibeIni(ini() << QStringLiteral("[DB2]") << QStringLiteral("DB_Name=DDDDDDDDDDDDDDDDDDDD")
                            << QStringLiteral("Kanal=KKKKKKKKKKKKKKKKKKKK")
                            << QStringLiteral("K_NCST=NNNNNNNNNNNNNNNNNNNN"));
        QVERIFY(l.starte());
        auto* label = l.w<QLabel>(QStringLiteral("Label_DB2"));
        // Before any conversion the label has the design's font size.
        QCOMPARE(label->font().pixelSize(), 27);
        gibEin(l, QStringLiteral("520301"));
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_3")));
        QCOMPARE(label->text().size(), 60);
        // The fit is measured with the label's current font, so a label that only shrinks the
        // font, or only cuts the text, both pass this check as long as the text fits.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_1")));
        // Returning to layout 1 restores 27 px, so the shrinking does not persist past the long
        // address.
        QCOMPARE(label->font().pixelSize(), 27);
    }

    void safetyUndZurueckRechnetNeu() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        // Index 4 is the DB18 view: the DB2 middle panel hides and the DB18 panel shows.
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_4")));
        QVERIFY(l.w<QWidget>(QStringLiteral("Panel_mitteDB2"))->isHidden());
        QVERIFY(l.w<QWidget>(QStringLiteral("Panel_mitteDB18"))->isVisible());
        QCOMPARE(l.zustand.e.SIN_Art, 4);
        // Switching to DB18 copies its own address, here "DB18.DBX 38.0".
        QCOMPARE(zwischenablage(), QStringLiteral("DB18.DBX 38.0"));
        nr(l)->setText(QStringLiteral("510102")); // typed before, converted only by the switch
        // Switching back recomputes the DB2 address from the field, so 510102 gives 312.2 in
        // layout 1 without pressing BitBtn_Bit.
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_1")));
        QVERIFY(l.w<QWidget>(QStringLiteral("Panel_mitteDB2"))->isVisible());
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(l.zustand.e.SIN_Art, 1);
    }

    void abgelehnt_data() {
        // Each row pairs a number that gets refused with its error line. "Bereich unbekannt "
        // keeps its trailing blank.
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("zu kurz") << "70000"
                                 << "Anzahl der eingegebene Zeichen zu klein !";
        QTest::newRow("Bereich unbekannt") << "610000"
                                           << "Bereich unbekannt ";
    }
    void abgelehnt() {
        QFETCH(QString, nummer);
        QFETCH(QString, fehler);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        // starte may already have copied an address, so the marker is set again after the start. A
        // copy made during start-up would otherwise make this check meaningless.
        setzeZwischenablage(QStringLiteral("vorher"));
        gibEin(l, nummer);
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), fehler);
        // After a refusal the address label is empty, not a blank, while the reaction label holds
        // a single blank.
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QString());
        QCOMPARE(l.text(QStringLiteral("Label_Art")), QStringLiteral(" "));
        QCOMPARE(nr(l)->palette().color(QPalette::Base), rot);
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
        // The alarm text is still looked up.
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("Kein Text zur Nummer gefunden"));
        // A refusal is shown only in the labels and raises no box.
        QVERIFY(l.meldungen().isEmpty());
    }

    void formatfehlerBeiZeigeBit() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        // The text line as it stood before the failed conversion.
        const QString textVorher = l.text(QStringLiteral("Label_Text"));
        setzeZwischenablage(QStringLiteral("vorher"));
        gibEin(l, QStringLiteral("7a0000"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // This is the same message that nrAnzeige throws for "7a0000" in AnzeigeTest.
        QCOMPARE(l.meldungen(), QStringList{QStringLiteral("'a' ist kein gültiger Integerwert")});
        // A format error shows question marks instead of clearing the address, unlike a refusal.
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX ???.?"));
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));
        QCOMPARE(l.text(QStringLiteral("Label_Art")), QStringLiteral(" "));
        // Unlike a refused number, no new lookup replaces the text line here. It keeps its earlier
        // content.
        QCOMPARE(l.text(QStringLiteral("Label_Text")), textVorher);
        // The field stays lime, not red. A format error is not treated as a refusal.
        QCOMPARE(nr(l)->palette().color(QPalette::Base), limette);
        QCOMPARE(zwischenablage(), QStringLiteral("vorher"));
        // Once the box is read, the number is selected: the corrected one replaces it.
        QCOMPARE(nr(l)->selectedText(), QStringLiteral("7a0000"));
        QCOMPARE(l.haupt().focusWidget(), nr(l));
        // Because the bad number is selected, typing replaces it instead of appending to it.
        QTest::keyClicks(nr(l), QStringLiteral("510102"));
        QCOMPARE(nr(l)->text(), QStringLiteral("510102"));
    }

    void formatfehlerBeimArtWechsel() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        gibEin(l, QStringLiteral("7a0000"));
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_0")));
        // The same box appears when the radio switch triggers the conversion.
        QCOMPARE(l.meldungen(), QStringList{QStringLiteral("'a' ist kein gültiger Integerwert")});
        // Panel and layout record switched, label and stored index not.
        QCOMPARE(l.text(QStringLiteral("Label_SIN")), QStringLiteral("SIN 8x0D sl"));
        // The stored index stays 1 although button 0 was clicked.
        QCOMPARE(l.zustand.e.SIN_Art, 1);
        // The focus left the selector for the number, selected for the correction.
        QCOMPARE(nr(l)->selectedText(), QStringLiteral("7a0000"));
        QCOMPARE(l.haupt().focusWidget(), nr(l));
        gibEin(l, QStringLiteral("700000"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 180.0")); // layout 0 in force
    }

    void enterWieZeigeBit() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        QLineEdit* feld = nr(l);
        feld->setFocus();
        gibEin(l, QStringLiteral("510102"));
        // Return in the field runs the same conversion as the button.
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));
        // After the conversion the number is selected, ready to be overwritten.
        QCOMPARE(feld->selectedText(), QStringLiteral("510102"));
        // The next number typed replaces the selected one.
        QTest::keyClicks(feld, QStringLiteral("700000"));
        QCOMPARE(feld->text(), QStringLiteral("700000"));
        // BitBtn_Bit never takes focus, so clicking it leaves both focus and selection in the
        // number field.
        QVERIFY(l.w<QPushButton>(QStringLiteral("BitBtn_Bit"))->focusPolicy() == Qt::NoFocus);
    }

    // A number pasted from a PDF, a mail or a spreadsheet comes with white
    // space around it: the paste drops it, whichever way it comes; a typed
    // blank stays and is refused like any other.
    void eingefuegteNummer_data() {
        // Each row gives the clipboard content, the way of pasting, the expected field content and
        // the resulting address.
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("adresse");
        // Blanks on both sides are removed by a Ctrl+V paste.
        const QString blanks = QStringLiteral(" 510102 ");
        QTest::newRow("Strg+V, Blanks") << blanks << "Strg+V"
                                        << "510102"
                                        << "DB2.DBX 312.2";
        QTest::newRow("Umschalt+Einfg, Tab und Zeilenende") << QStringLiteral("\t510102\r\n") << "Umschalt+Einfg"
                                                            << "510102"
                                                            << "DB2.DBX 312.2";
        // Non-breaking spaces (U+00A0) are removed as well as ordinary white space.
        QTest::newRow("Kontextmenü, geschützte Leerzeichen")
            << QStringLiteral("\u00a0\u00a0510102\u00a0") << "Kontextmenue"
            << "510102"
            << "DB2.DBX 312.2";
        QTest::newRow("mittlere Taste (X11)") << QStringLiteral("\n 510102\t") << "Mitte"
                                              << "510102"
                                              << "DB2.DBX 312.2";
        QTest::newRow("getippt") << QString() << "tippen"
                                 << " 51010"
                                 << "DB2.DBX ???.?";
    }
    void eingefuegteNummer() {
        QFETCH(QString, ablage);
        QFETCH(QString, weg);
        QFETCH(QString, feld);
        QFETCH(QString, adresse);
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        QLineEdit* f = nr(l);
        f->setFocus();
        f->selectAll(); // as after every conversion
        // Each branch pastes in its own way. Every paste replaces the whole selected text.
        if (weg == QLatin1String("Strg+V")) {
            setzeZwischenablage(ablage);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        } else if (weg == QLatin1String("Umschalt+Einfg")) {
            setzeZwischenablage(ablage);
            QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (weg == QLatin1String("Kontextmenue")) {
            setzeZwischenablage(ablage);
            // The field's own menu, as the right button brings it.
            QTimer::singleShot(0, this, [] {
                auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // If no popup is active, nothing is pasted and the field comparison below fails.
                if (!menue) return;
                menue->close();
                for (QAction* a : menue->actions()) {
                    const QString text = QString(a->text()).remove(QLatin1Char('&'));
                    if (text.startsWith(QStringLiteral("Einf\u00fcgen")) || text.startsWith(QStringLiteral("Paste")))
                        a->trigger();
                }
            });
            // Emitting the signal directly is how this row opens the field's menu. The timer above
            // acts while that menu is open.
            Q_EMIT f->customContextMenuRequested(QPoint(5, 5));
        } else if (weg == QLatin1String("Mitte")) {
            // A middle click pastes the X11 primary selection. Platforms without a primary
            // selection skip this row.
            if (!QGuiApplication::clipboard()->supportsSelection()) QSKIP("keine X11-Auswahl auf dieser Plattform");
            QGuiApplication::clipboard()->setText(ablage, QClipboard::Selection);
            // The field is cleared first because, in this row, the pasted selection is not meant
            // to replace the selected start text.
            f->clear();
            QTest::mouseClick(f, Qt::MiddleButton, {}, f->rect().center());
        } else {
            // Typed key by key, not pasted, so the blank is not removed.
            QTest::keyClicks(f, QStringLiteral(" 51010"));
        }
        QCOMPARE(f->text(), feld);
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), adresse);
        // This drains whatever box the row produced, such as the format error of the typed row.
        // Its content is not checked.
        l.meldungen();
    }

    void alarmtext_data() {
        // Each row gives a file from the test data, a number and the expected full text line.
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("text");
        QTest::newRow("zwei Zeilen") << "ALARM.COM"
                                     << "700000"
                                     << "700000   Not-Halt betätigt - Schutztür offen";
        // An entry whose text has no quotation marks yields only the number and three blanks.
        QTest::newRow("ohne Anfuehrungszeichen") << "ALARM.COM"
                                                 << "700100"
                                                 << "700100   ";
        QTest::newRow("Rest hinter dem Text") << "ALARM.COM"
                                              << "510102"
                                              << "510102   Kanal 1 Vorschub gesperrt";
        // A number missing from the file replaces the whole line with a fixed sentence.
        QTest::newRow("nicht in der Datei") << "ALARM.COM"
                                            << "510101"
                                            << "Kein Text zur Nummer gefunden";
        // Qt Linguist TS files: letters of any language, as they stand.
        QTest::newRow("TS: zwei Nachrichten") << "ALARM.ts"
                                              << "700000"
                                              << "700000   Not-Halt betätigt - Schutztür <S1> offen";
        QTest::newRow("TS: Russisch") << "ALARM.ts"
                                      << "700001"
                                      << "700001   Аварийный останов нажат";
        QTest::newRow("TS: Chinesisch") << "ALARM.ts"
                                        << "700002"
                                        << "700002   急停按钮已按下";
        // An unfinished TS translation gives the number with an empty text.
        QTest::newRow("TS: unfertig") << "ALARM.ts"
                                      << "700100"
                                      << "700100   ";
        // An obsolete TS entry counts as not found.
        QTest::newRow("TS: veraltet") << "ALARM.ts"
                                      << "510101"
                                      << "Kein Text zur Nummer gefunden";
    }
    void alarmtext() {
        QFETCH(QString, datei);
        QFETCH(QString, nummer);
        QFETCH(QString, text);
        Lauf l;
        l.schreibeIni(ini(daten() + datei));
        QVERIFY(l.starte());
        gibEin(l, nummer);
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_Text")), text);
        // Neither a found nor a missing text raises a box.
        QVERIFY(l.meldungen().isEmpty());
    }

    // A line wider than the panel keeps its number: it shrinks to the smallest
    // size, then its end is cut with "…", and the tooltip holds the whole line.
    void langerAlarmtext_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("gekuerzt");
        // The single line is about 200 characters, far wider than the panel.
        QTest::newRow("200 Zeichen")
            << "700200"
            << "700200   Achse X1 Klemmung nicht gelöst, Schmierdruck zu gering, Kühlmittel "
               "fehlt, Tür offen, Spindel steht nicht, Werkzeug nicht gespannt: alle Meldungen "
               "am Panel prüfen, quittieren, neu starten!"
            << true;
        QTest::newRow("kurz") << "510102"
                              << "510102   Kanal 1 Vorschub gesperrt" << false;
    }
    void langerAlarmtext() {
        QFETCH(QString, nummer);
        QFETCH(QString, zeile);
        QFETCH(bool, gekuerzt);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("LANGTEXT.COM")));
        QVERIFY(l.starte());
        auto* label = l.w<QLabel>(QStringLiteral("Label_Text"));
        // Twice: after a long line the next short one is whole again, and the other way round.
        const QString anders = gekuerzt ? QStringLiteral("510102") : QStringLiteral("700200");
        // First the other number, then the row's own number. The label is always checked in the
        // state left after a switch.
        for (const QString& n : {anders, nummer}) {
            gibEin(l, n);
            klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        }
        const QString gezeigt = label->text();
        // A screen reader reads the whole line, cut on the screen or not.
        QAccessibleInterface* vorleser = QAccessible::queryAccessibleInterface(label);
        QVERIFY(vorleser);
        // The accessible name always holds the full line, whether or not it was cut.
        QCOMPARE(vorleser->text(QAccessible::Name), zeile);
        // The width is measured against contentsRect, not width, so the label's margins are left
        // out.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(gezeigt) <= label->contentsRect().width(),
                 qPrintable(gezeigt));
        if (gekuerzt) {
            QVERIFY2(gezeigt.startsWith(nummer + QStringLiteral("   ")), qPrintable(gezeigt));
            QVERIFY2(gezeigt.endsWith(QChar(0x2026)), qPrintable(gezeigt));
            // chopped(1) removes the "…", and what remains must be the start of the full line.
            QVERIFY(zeile.startsWith(gezeigt.chopped(1)));
            // A cut line is shown in the smallest size, 12 px. A whole line keeps 17 px and has no
            // tooltip.
            QCOMPARE(label->font().pixelSize(), 12);
            QCOMPARE(label->toolTip(), zeile);
        } else {
            QCOMPARE(gezeigt, zeile);
            QCOMPARE(label->font().pixelSize(), 17);
            QCOMPARE(label->toolTip(), QString());
        }
    }

    // A TS file in an encoding not read here: the general error report names
    // file and encoding; the text line keeps the number.
    void fremdeKodierungImFehlerbericht() {
        // This file lies in the reffiles folder next to the test data folder.
        const QString pfad = daten() + QStringLiteral("../reffiles/ALARM_sjis.ts");
        Lauf l;
        l.schreibeIni(ini(pfad));
        QVERIFY(l.starte());
        QVERIFY(!l.meldungen().isEmpty()); // the start's own lookup
        gibEin(l, QStringLiteral("700000"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // The whole sentence is compared exactly, including the file path and the list of
        // encodings that are read.
        QCOMPARE(l.meldungen(),
                 QStringList{QStringLiteral("Die Datei ") + pfad +
                             QStringLiteral(" ist in der Kodierung 'Shift_JIS' geschrieben; Quabit liest TS-Dateien in "
                                            "UTF-8, UTF-16, ISO-8859-1, ISO-8859-15 und windows-1252.")});
        // Failing to read the file still leaves the number and three blanks.
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   "));
    }

    // The box once; the line never keeps the text of the number before: the
    // new number without a text, then, with no file chosen, blank.
    void verschwundeneDateiWirdEinmalGemeldet() {
        Lauf l;
        // The name has a space and an "ä", so the box must show a non-ASCII path.
        const QString pfad = l.ordner() + QStringLiteral("Fehlertexte ä.COM");
        QVERIFY(QFile::copy(daten() + QStringLiteral("ALARM.COM"), pfad));
        QStringList zeilen = ini();
        // This replaces the DB2_Pfad line, which ini() puts last.
        zeilen.last() = QStringLiteral("DB2_Pfad=") + pfad;
        l.schreibeIni(zeilen);
        QVERIFY(l.starte());
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   Not-Halt betätigt - Schutztür offen"));
        QVERIFY(QFile::remove(pfad));
        gibEin(l, QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // Exactly one box appears for the vanished file.
        QCOMPARE(l.meldungen(), QStringList{nichtErreichbar(pfad)});
        // The stored path falls back to the placeholder, so later lookups no longer touch the
        // vanished file.
        QCOMPARE(l.zustand.e.Pfad_Fe, std::string("C:\\*.COM"));
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("510102   "));
        // With the placeholder in place, further conversions raise no box. The line becomes a
        // single blank, not the new number.
        for (int i = 0; i < 2; ++i)
            klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QVERIFY(l.meldungen().isEmpty());
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral(" "));
    }

    // A text that takes longer than the conversion waits (here: not at all):
    // the number and three blanks at once, the text when the file is read;
    // a read error then reaches the error report, the line stays.
    void spaeterText_data() {
        QTest::addColumn<QString>("datei"); // %1: a folder
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("COM") << daten() + QStringLiteral("ALARM.COM") << "510102"
                             << "510102   Kanal 1 Vorschub gesperrt" << QString();
        QTest::newRow("TS") << daten() + QStringLiteral("ALARM.ts") << "700001"
                            << "700001   Аварийный останов нажат" << QString();
        QTest::newRow("nicht gefunden") << daten() + QStringLiteral("ALARM.COM") << "510101"
                                        << "Kein Text zur Nummer gefunden" << QString();
        QTest::newRow("Lesefehler") << "%1"
                                    << "510102"
                                    << "510102   "
                                    << "Die Datei %1 kann nicht gelesen werden (Der Pfad ist ein Verzeichnis)";
    }
    void spaeterText() {
        QFETCH(QString, datei);
        QFETCH(QString, nummer);
        QFETCH(QString, zeile);
        QFETCH(QString, meldung);
        Lauf l;
        // A folder cannot be read as a file, which produces the read-error row.
        const QString ordner = l.ordner() + QStringLiteral("Ordner");
        QVERIFY(QDir().mkpath(ordner));
        datei.replace(QStringLiteral("%1"), ordner);
        meldung.replace(QStringLiteral("%1"), ordner);
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        // With no waiting time, the conversion returns before the lookup ends. The line therefore
        // first shows only the number and three blanks.
        l.dienste.textWartezeit = std::chrono::milliseconds(0);
        // The chosen file is set in the state directly, after the start has run its own lookup.
        l.zustand.e.Pfad_Fe = datei.toStdString();
        gibEin(l, nummer);
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_Text")), nummer + QStringLiteral("   "));
        // QTRY_VERIFY processes events while it waits, so the finished lookup can deliver its
        // result.
        QTRY_VERIFY(!l.haupt().textSucheLaeuft());
        QCOMPARE(l.text(QStringLiteral("Label_Text")), zeile);
        // Only the read-error row expects a box. The line keeps the number from before.
        QCOMPARE(l.meldungen(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    }

    // A lookup overtaken by the next conversion never shows its text: not
    // when its result already waits in the event queue while the next one is
    // there at once, not when it would end last (a big file's number, then
    // another file's). The big file's text itself comes later.
    void ueberholteSucheZeigtNichts() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        const QString neu = QStringLiteral("700000   Not-Halt betätigt - Schutztür offen");
        l.dienste.textWartezeit = std::chrono::milliseconds(0);
        gibEin(l, QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // No event loop meanwhile: the small file is read, its result queued.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // With 30 seconds allowed, the conversion waits for this lookup, so its text is there when
        // the click returns.
        l.dienste.textWartezeit = std::chrono::seconds(30);
        gibEin(l, QStringLiteral("700000"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QCOMPARE(l.text(QStringLiteral("Label_Text")), neu);
        // The older result, queued before the second lookup, is delivered here and must not
        // overwrite the line.
        QTRY_VERIFY(!l.haupt().textSucheLaeuft());
        QCOMPARE(l.text(QStringLiteral("Label_Text")), neu);

        const QString gross = l.ordner() + QStringLiteral("GROSS.COM");
        {
            QFile f(gross);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each filler line is 1015 bytes. The loop stops after 1034 lines, at 1,049,510 bytes,
            // just over 1 MiB. A hundred copies give about 105 MB, with 510102 only at the very
            // end, so its lookup takes longest.
            const QByteArray fuell = QByteArray("800000 0 0 \"") + QByteArray(1000, 'z') + "\"\r\n";
            QByteArray mb;
            while (mb.size() < (1 << 20))
                mb += fuell;
            for (int i = 0; i < 100; ++i)
                f.write(mb);
            f.write("510102 0 0 \"alter Text\"\r\n");
        }
        l.dienste.textWartezeit = std::chrono::milliseconds(0);
        l.zustand.e.Pfad_Fe = gross.toStdString();
        // The slow lookup starts first. The next conversion uses the small file and ends earlier.
        gibEin(l, QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        l.zustand.e.Pfad_Fe = QString(daten() + QStringLiteral("ALARM.COM")).toStdString();
        gibEin(l, QStringLiteral("700000"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // Waiting covers the slow lookup too, up to 30 seconds. Its late result must not replace
        // the newer line.
        QTRY_VERIFY_WITH_TIMEOUT(!l.haupt().textSucheLaeuft(), 30000);
        QCOMPARE(l.text(QStringLiteral("Label_Text")), neu);
        // The big file's number again, not overtaken: its text, later.
        l.zustand.e.Pfad_Fe = gross.toStdString();
        gibEin(l, QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // Not overtaken this time, so the number and three blanks show at once and the text
        // follows when the whole file has been read.
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("510102   "));
        QTRY_COMPARE_WITH_TIMEOUT(l.text(QStringLiteral("Label_Text")), QStringLiteral("510102   alter Text"), 30000);
    }

    // Closing the window during a read of a file of 1 TiB: the read stops,
    // its text never comes, the window's end does not wait for it.
    void schliessenWaehrendDesLesens() {
#ifdef _WIN32
        // On Windows a grown file is filled on disk unless it is marked sparse, so the 1 TiB file
        // cannot be made here.
        QSKIP("NTFS fills a grown file unless it is marked sparse");
#endif
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        const QString pfad = l.ordner() + QStringLiteral("RIESIG.COM");
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("700000 0 0 \"nie gezeigt\"\r\n");
            // Growing the file to 1 TiB leaves a hole that uses no disk space, but a lookup would
            // still take far too long to finish.
            QVERIFY(f.resize(qint64(1) << 40)); // a hole: no disk space
        }
        l.dienste.textWartezeit = std::chrono::milliseconds(0);
        l.zustand.e.Pfad_Fe = pfad.toStdString();
        // No number is typed: the conversion uses the content the field has after the start,
        // 700000 as checked below.
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // With no waiting time, the lookup is still running right after the click.
        QVERIFY(l.haupt().textSucheLaeuft());
        QVERIFY(l.haupt().close());
        // The read must stop after the close instead of going on to the end of the file.
        QTRY_VERIFY_WITH_TIMEOUT(!l.haupt().textSucheLaeuft(), 30000);
        // The line keeps the number and blanks. The text found at the file's start is never shown.
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   "));
        QVERIFY(l.meldungen().isEmpty());
    }

    void verschwundeneDateiBeimStart() {
        Lauf l;
        // The folder "weg" does not exist, so the file cannot be reached when the application
        // starts.
        const QString pfad = l.ordner() + QStringLiteral("weg/ALARM.COM");
        l.schreibeIni(ini(pfad));
        QVERIFY(l.starte());
        // The box comes from the start itself, before any click.
        QCOMPARE(l.meldungen(), QStringList{nichtErreichbar(pfad)});
        QCOMPARE(l.zustand.e.Pfad_Fe, std::string("C:\\*.COM"));
    }

    void platzhalterBleibtStill() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        // Clicking several times with the placeholder path raises no box, and the line stays a
        // single blank.
        for (int i = 0; i < 3; ++i)
            klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        QVERIFY(l.meldungen().isEmpty());
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral(" "));
    }
};

// The Q_OBJECT class is defined in this .cpp file, so its moc output is included after the class.
QUABIT_QT_TEST_MAIN(DB2PanelTest)
#include "DB2PanelTest.moc"
