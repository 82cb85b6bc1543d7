// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The window "Alarmliste": opened by F3 and the main window's context menu,
// its table over a *.COM and a TS file, the filter field, Enter into the main
// window, the CSV (the same bytes as quabit-cli's), the keyboard, and what it
// says without a file.
#include "Testumgebung.h"

#include "cli/Befehle.h"
#include "gui/Aussehen.h"
#include "quabit/fenster/Unit_Alarmliste.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <sstream>

using namespace quabit;
using namespace quabit::test;

namespace {

QStringList ini(const QString& pfad, int art = 1) {
    return {QStringLiteral("[Fenster]"), QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=%1").arg(art),
            QStringLiteral("[Quabit]"),  QStringLiteral("DB2_save=1"), QStringLiteral("DB2_Pfad=") + pfad};
}

QString cliDaten() {
    return daten() + QStringLiteral("../cli/");
}

// The rows as shown: the four columns joined by " | ".
QStringList zeilen(TFormL& liste) {
    QStringList z;
    AlarmlistenModell& m = liste.modell();
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList spalten;
        for (int s = 0; s < m.columnCount(); ++s)
            spalten << m.index(r, s).data().toString();
        z << spalten.join(QStringLiteral(" | "));
    }
    return z;
}

// quabit-cli liste --csv over the same file, in-process.
QByteArray cliCsv(const QString& datei, int layout, const QString& settings = {}) {
    std::vector<std::string> args{"liste", "--csv", "--layout", std::to_string(layout)};
    if (!settings.isEmpty()) args.insert(args.end(), {"--settings", settings.toStdString()});
    args.push_back(datei.toStdString());
    std::istringstream ein;
    std::ostringstream aus, fehler;
    if (cli::lauf(args, ein, aus, fehler) != cli::ExitErgebnis) qWarning("%s", fehler.str().c_str());
    return QByteArray::fromStdString(aus.str());
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A right click: the context menu event the platform sends for it.
void rechtsklick(QWidget* w) {
    const QPoint p(w->width() / 2, w->height() / 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
}

// Answers the next popup menu: notes its entries, then takes the one with
// the text given (the real menu runs its own event loop meanwhile).
void nimmAusMenue(QStringList& eintraege, const QString& text) {
    QTimer::singleShot(50, [&eintraege, text] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) return;
        for (QAction* a : menue->actions())
            if (!a->isSeparator()) eintraege << a->text();
        for (QAction* a : menue->actions())
            if (a->text() == text) {
                menue->setActiveAction(a);
                QTest::keyClick(menue, Qt::Key_Return);
                return;
            }
        menue->close();
    });
}

// Answers the next save dialog as a user: notes the name offered and the
// file types, types the path over the name, Enter (the real dialog runs its
// own event loop meanwhile).
void speichereAls(const QString& ziel, QString& name, QStringList& typen) {
    QTimer::singleShot(100, [ziel, &name, &typen] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        if (auto* liste = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < liste->count(); ++i)
                typen << liste->itemText(i);
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!feld) return d->reject();
        name = feld->text();
        feld->setText(ziel);
        QTest::keyClick(feld, Qt::Key_Return);
    });
}

} // namespace

class AlarmlisteTest : public QObject {
    Q_OBJECT

    TFormL* liste(Lauf& l) { return l.haupt().alarmliste(); }
    QLineEdit* filter(Lauf& l) { return l.w<QLineEdit>(QStringLiteral("Edit_Filter")); }
    QTableView* tabelle(Lauf& l) { return l.w<QTableView>(QStringLiteral("Tabelle_Alarme")); }
    QString status(Lauf& l) { return l.w<QLabel>(QStringLiteral("Label_Status"))->text(); }

    // F3 in the main window, then the read to its end.
    bool oeffne(Lauf& l) {
        QTest::keyClick(&l.haupt(), Qt::Key_F3);
        return liste(l) && QTest::qWaitFor([&] { return liste(l)->geladen(); }, 10000);
    }
    void filtere(Lauf& l, const QString& text) {
        filter(l)->clear();
        // Typed where the test's keyboard has the keys (ASCII), else pasted.
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(filter(l), text);
        else
            filter(l)->insert(text);
        // The filter runs after a short pause behind the last key.
        QTRY_VERIFY(!l.w<QTimer>(QStringLiteral("Timer_Filter"))->isActive());
    }

private Q_SLOTS:
    void init() { setzeZwischenablage(QStringLiteral("vorher")); }

    // Every alarm once, in the order of its first entry, with the address in
    // the layout in force and the texts joined; a TS file's in any language.
    void tabelle_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("COM, neue Struktur")
            << QStringLiteral("ALARM.COM") << 1
            << QStringList{QStringLiteral("700000 | DB2.DBX 554.0 | Userbereich 0 - Art : Fehler - ohne Reaktion | "
                                          "Not-Halt betätigt - Schutztür offen"),
                           QStringLiteral("700100 | DB2.DBX 562.0 | Userbereich 1 - Art : Fehler - ohne Reaktion | "),
                           QStringLiteral("510102 | DB2.DBX 312.2 | Kanal 1 - Art : Fehler - Reaktion : Vorschub- "
                                          "und Einlesesperre  | Kanal 1 Vorschub gesperrt")};
        QTest::newRow("COM, alte Struktur")
            << QStringLiteral("ALARM.COM") << 0
            << QStringList{QStringLiteral("700000 | DB2.DBX 180.0 | Userbereich 0 - Art : Fehler - ohne Reaktion | "
                                          "Not-Halt betätigt - Schutztür offen"),
                           QStringLiteral("700100 | DB2.DBX 188.0 | Userbereich 1 - Art : Fehler - ohne Reaktion | "),
                           QStringLiteral("510102 | DB2.DBX 2.2 | Kanal 1 - Art : Fehler - Reaktion : Vorschub- "
                                          "und Einlesesperre  | Kanal 1 Vorschub gesperrt")};
        QTest::newRow("TS, SIN ONE symbolisch")
            << QStringLiteral("ALARM.ts") << 3
            << QStringList{QStringLiteral("700000 | \"LBP_AlarmMsgs\".UserA[0].A70UUxx[0] | Userbereich 0 - Art : "
                                          "Fehler - ohne Reaktion (Art nach Standart DB5) | Not-Halt betätigt - "
                                          "Schutztür <S1> offen"),
                           QStringLiteral("700001 | \"LBP_AlarmMsgs\".UserA[0].A70UUxx[1] | Userbereich 0 - Art : "
                                          "Fehler - ohne Reaktion (Art nach Standart DB5) | Аварийный останов нажат"),
                           QStringLiteral("700002 | \"LBP_AlarmMsgs\".UserA[0].A70UUxx[2] | Userbereich 0 - Art : "
                                          "Fehler - ohne Reaktion (Art nach Standart DB5) | 急停按钮已按下"),
                           QStringLiteral("700100 | \"LBP_AlarmMsgs\".UserA[1].A70UUxx[0] | Userbereich 1 - Art : "
                                          "Fehler - ohne Reaktion (Art nach Standart DB5) | ")};
    }
    void tabelle() {
        QFETCH(QString, datei);
        QFETCH(int, art);
        QFETCH(QStringList, erwartet);
        Lauf l;
        l.schreibeIni(ini(daten() + datei, art));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        QCOMPARE(zeilen(*liste(l)), erwartet);
        QCOMPARE(status(l), QStringLiteral("%1 Alarme aus %2").arg(erwartet.size()).arg(datei));
        QCOMPARE(l.w<QLabel>(QStringLiteral("Label_Layout"))->text(),
                 QStringLiteral("Adressen: ") + l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art))->text());
        QCOMPARE(tabelle(l)->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Art / Reaktion"));
        QVERIFY(liste(l)->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), filter(l));
        QVERIFY(l.meldungen().isEmpty());
    }

    // A TS translation over several lines: one line in its row, all of them
    // in the tooltip; in the main window's label one line too.
    void textUeberZeilen() {
        Lauf l;
        const QString ts = l.ordner() + QStringLiteral("ZEILEN.ts");
        QFile f(ts);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.0\"><context><message>\n"
                "<source>700000</source>\n<translation>Erste Zeile\nzweite Zeile</translation>\n"
                "</message></context></TS>\n");
        f.close();
        l.schreibeIni(ini(ts));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        const QModelIndex text = liste(l)->modell().index(0, AlarmlistenModell::Text);
        QCOMPARE(text.data().toString(), QStringLiteral("Erste Zeile zweite Zeile"));
        QCOMPARE(text.data(Qt::ToolTipRole).toString(), QStringLiteral("Erste Zeile\nzweite Zeile"));
        tabelle(l)->setCurrentIndex(text);
        QTest::keyClick(tabelle(l), Qt::Key_Return);
        QCOMPARE(l.text(QStringLiteral("Label_Text")), QStringLiteral("700000   Erste Zeile zweite Zeile"));
    }

    // "Art / Reaktion" follows the window's width: the reactions whole where
    // there is room, at most half of what number and address leave; once the
    // user has set its width, that stays.
    void artSpalteFolgtDemFenster() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        TFormL& f = *liste(l);
        QTableView* t = tabelle(l);
        const auto art = [&] { return t->columnWidth(AlarmlistenModell::Art); };
        const auto haelfte = [&] {
            return (t->viewport()->width() - t->columnWidth(AlarmlistenModell::Nummer) -
                    t->columnWidth(AlarmlistenModell::Adresse)) /
                   2;
        };
        const int ganz = t->fontMetrics().horizontalAdvance(
            QStringLiteral("Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre "));

        f.resize(std::max(f.minimumWidth(), 600), f.height());
        QTRY_COMPARE(art(), haelfte());
        QVERIFY(art() < ganz);
        f.resize(1600, f.height());
        QTRY_VERIFY(art() >= ganz);
        QVERIFY(art() < haelfte());

        t->horizontalHeader()->resizeSection(AlarmlistenModell::Art, 90); // as the user's drag does
        f.resize(900, f.height());
        QTRY_VERIFY(t->viewport()->width() < 900);
        QCOMPARE(art(), 90);
    }

    // The filter field: digits, words (umlauts in both encodings, Cyrillic),
    // an address with and without an entry, a safety signal's address.
    void filter_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("Ziffern") << QStringLiteral("ALARM.COM") << QStringLiteral("70")
                                 << QStringList{QStringLiteral("700000"), QStringLiteral("700100")}
                                 << QStringLiteral("2 von 3 Alarmen");
        QTest::newRow("Wort mit Umlaut, Windows-1252")
            << QStringLiteral("ALARM.COM") << QStringLiteral("SCHUTZTÜR") << QStringList{QStringLiteral("700000")}
            << QStringLiteral("1 von 3 Alarmen");
        QTest::newRow("Wort, kyrillisch") << QStringLiteral("ALARM.ts") << QStringLiteral("ОСТАНОВ")
                                          << QStringList{QStringLiteral("700001")} << QStringLiteral("1 von 4 Alarmen");
        QTest::newRow("Umlaut in UTF-8") << QStringLiteral("ALARM.ts") << QStringLiteral("betätigt")
                                         << QStringList{QStringLiteral("700000")} << QStringLiteral("1 von 4 Alarmen");
        QTest::newRow("Adresse") << QStringLiteral("ALARM.COM") << QStringLiteral("db2.dbx312.2")
                                 << QStringList{QStringLiteral("510102")}
                                 << QStringLiteral("db2.dbx312.2: Alarm 510102 aus ALARM.COM");
        QTest::newRow("Adresse ohne Eintrag")
            << QStringLiteral("ALARM.COM") << QStringLiteral("DB2.DBX 554.1") << QStringList{QStringLiteral("700001")}
            << QStringLiteral("DB2.DBX 554.1: Alarm 700001, ohne Eintrag in ALARM.COM");
        QTest::newRow("Signal") << QStringLiteral("ALARM.COM") << QStringLiteral("DB18.DBX 38.0")
                                << QStringList{QStringLiteral("SPL_DATA.INSEP[1]")}
                                << QStringLiteral("DB18.DBX 38.0: Sicherheitssignal SPL_DATA.INSEP[1]");
        QTest::newRow("nichts") << QStringLiteral("ALARM.COM") << QStringLiteral("Spindel") << QStringList{}
                                << QStringLiteral("0 von 3 Alarmen");
    }
    void filter() {
        QFETCH(QString, datei);
        QFETCH(QString, eingabe);
        QFETCH(QStringList, nummern);
        QFETCH(QString, zeile);
        Lauf l;
        l.schreibeIni(ini(daten() + datei));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, eingabe);
        QStringList gefunden;
        for (int r = 0; r < liste(l)->modell().rowCount(); ++r)
            gefunden << liste(l)->modell().index(r, 0).data().toString();
        QCOMPARE(gefunden, nummern);
        QCOMPARE(status(l), zeile);
        // The empty field shows every row again.
        filtere(l, QString());
        QCOMPARE(liste(l)->modell().rowCount(), datei == QStringLiteral("ALARM.COM") ? 3 : 4);
    }

    // Enter on a row, in the table or in the filter field, and a double click:
    // the address on the clipboard through the main window's own copy, the
    // number in its field, converted as "zeige Bit" converts it.
    void enterInsHauptfenster_data() {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Enter in der Tabelle") << QStringLiteral("tabelle");
        QTest::newRow("Enter im Filter") << QStringLiteral("filter");
        QTest::newRow("Doppelklick") << QStringLiteral("doppelklick");
    }
    void enterInsHauptfenster() {
        QFETCH(QString, weg);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, QStringLiteral("51"));
        QCOMPARE(liste(l)->modell().rowCount(), 1);
        setzeZwischenablage(QStringLiteral("vorher"));
        if (weg == QStringLiteral("filter")) {
            QTest::keyClick(filter(l), Qt::Key_Return);
        } else if (weg == QStringLiteral("tabelle")) {
            QTest::keyClick(filter(l), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), tabelle(l));
            QTest::keyClick(tabelle(l), Qt::Key_Return);
        } else {
            QTableView* t = tabelle(l);
            const QPoint zelle = t->visualRect(t->model()->index(0, 3)).center();
            // A double click follows a first click, as the view sees it from a mouse.
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zelle);
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, zelle);
        }
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->text(), QStringLiteral("510102"));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(static_cast<gui::ZeilenLabel*>(l.w<QLabel>(QStringLiteral("Label_Text")))->zeile(),
                 QStringLiteral("510102   Kanal 1 Vorschub gesperrt"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(status(l), QStringLiteral("DB2.DBX 312.2 in der Zwischenablage, 510102 im Hauptfenster"));
        QVERIFY(liste(l)->isVisible());
        QVERIFY(l.meldungen().isEmpty());
    }

    // An address without an entry takes its alarm all the same; in "Safety"
    // a signal's row sets the two lists, which convert as usual, and an
    // alarm's row waits in the number field.
    void enterAusAdresse_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("kopiert");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("sArt");
        QTest::addColumn<int>("sBit");
        QTest::newRow("DB2 ohne Eintrag") << 1 << QStringLiteral("DB2.DBX 554.1") << QStringLiteral("DB2.DBX 554.1")
                                          << QStringLiteral("700001") << 0 << 0;
        QTest::newRow("Signal in Safety") << 4 << QStringLiteral("DB18.DBX 72.0") << QStringLiteral("DB18.DBX 72.0")
                                          << QStringLiteral("700000") << 4 << 16;
        QTest::newRow("Signal ausserhalb Safety")
            << 1 << QStringLiteral("db18.dbx 111.1") << QStringLiteral("DB18.DBX 111.1") << QStringLiteral("700000")
            << 9 << 9;
        QTest::newRow("Alarm in Safety") << 4 << QStringLiteral("510102") << QStringLiteral("DB2.DBX 312.2")
                                         << QStringLiteral("510102") << 0 << 0;
    }
    void enterAusAdresse() {
        QFETCH(int, art);
        QFETCH(QString, eingabe);
        QFETCH(QString, kopiert);
        QFETCH(QString, nummer);
        QFETCH(int, sArt);
        QFETCH(int, sBit);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM"), art));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, eingabe);
        QTest::keyClick(filter(l), Qt::Key_Return);
        QCOMPARE(zwischenablage(), kopiert);
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->text(), nummer);
        QCOMPARE(l.w<QComboBox>(QStringLiteral("ComboBox_S_Art"))->currentIndex(), sArt);
        QCOMPARE(l.w<QComboBox>(QStringLiteral("ComboBox_S_Bit"))->currentIndex(), sBit);
        if (art == 4 && kopiert.startsWith(QStringLiteral("DB18")))
            QCOMPARE(l.text(QStringLiteral("Label_DB18")), kopiert);
        QCOMPARE(l.zustand.e.SIN_Art, art); // the layout stays the user's
    }

    // The layout switched in the main window: the list reads again in it.
    void layoutWechsel() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        QCOMPARE(liste(l)->modell().index(2, 1).data().toString(), QStringLiteral("DB2.DBX 312.2"));
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_0")));
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(liste(l)->modell().index(2, 1).data().toString(), QStringLiteral("DB2.DBX 2.2"));
        // Safety keeps the DB2 layout last in force.
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_4")));
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(liste(l)->modell().index(2, 1).data().toString(), QStringLiteral("DB2.DBX 2.2"));
        QCOMPARE(l.w<QLabel>(QStringLiteral("Label_Layout"))->text(), QStringLiteral("Adressen: alte Struktur"));
    }

    // "Als CSV speichern …": the save dialog with its filter and name, then
    // the very bytes quabit-cli liste --csv writes for the same file, layout
    // and names.
    void csvWieDieCli_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("art");
        QTest::newRow("COM mit Formeln und Anführungszeichen") << cliDaten() + QStringLiteral("liste.com") << 1;
        QTest::newRow("TS, symbolisch") << daten() + QStringLiteral("ALARM.ts") << 3;
        QTest::newRow("COM, alte Struktur") << daten() + QStringLiteral("ALARM.COM") << 0;
    }
    void csvWieDieCli() {
        QFETCH(QString, datei);
        QFETCH(int, art);
        Lauf l;
        l.schreibeIni(ini(datei, art) << QStringLiteral("[DB2]") << QStringLiteral("DB_Name=Meldungen")
                                      << QStringLiteral("U_Quab=Anw\"ender"));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        const QString ziel = l.ordner() + QStringLiteral("Liste.csv");
        l.dienste.dateidialoge.setzeNaechsteDatei(ziel);
        klick(l.w<QPushButton>(QStringLiteral("Button_Csv")));
        QCOMPARE(l.dienste.dateidialoge.letzterTitel(), QStringLiteral("Alarmliste als CSV speichern"));
        QCOMPARE(l.dienste.dateidialoge.letzterFilter(), QStringLiteral("CSV-Dateien|*.csv|Alle Dateien|*.*"));
        QCOMPARE(l.dienste.dateidialoge.letzterStartOrdner(), QFileInfo(datei).absolutePath());
        QVERIFY(l.meldungen().isEmpty());
        const QByteArray csv = inhalt(ziel);
        QVERIFY(csv.startsWith("\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n"));
        QCOMPARE(csv, cliCsv(datei, art, l.ordner() + QStringLiteral("Quabit.ini")));
        QCOMPARE(status(l), QStringLiteral("Gespeichert: ") + ziel);
        // The next save starts where this one went.
        l.dienste.dateidialoge.setzeNaechsteDatei(QString()); // cancelled
        klick(l.w<QPushButton>(QStringLiteral("Button_Csv")));
        QCOMPARE(l.dienste.dateidialoge.letzterStartOrdner(), QFileInfo(ziel).absolutePath());
    }

    // A file that cannot be written: the error report's box, with the real
    // QMessageBox answered by a timer; the list stays.
    void csvSchreibfehler() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        const QString ziel = l.ordner() + QStringLiteral("fehlt/Liste.csv");
        l.zeigeEchteDialoge();
        l.dienste.dateidialoge.beantworteVorab(); // the file dialog from the test, the box for real
        l.dienste.dateidialoge.setzeNaechsteDatei(ziel);
        QString gezeigt, titel;
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gezeigt = box->text();
                titel = box->windowTitle();
                box->buttons().first()->click();
            }
        });
        klick(l.w<QPushButton>(QStringLiteral("Button_Csv")));
        QCOMPARE(gezeigt, QStringLiteral("In ") + ziel + QStringLiteral(" kann nicht geschrieben werden"));
        QCOMPARE(titel, QStringLiteral("Fehler"));
        QCOMPARE(l.meldungen(), QStringList{gezeigt});
        QVERIFY(!QFile::exists(ziel));
        QCOMPARE(liste(l)->modell().rowCount(), 3);
    }

    // The real save dialog (offscreen): the name offered, the file types,
    // and the file written where the user chose.
    void csvMitEchtemDialog() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.ts")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        l.zeigeEchteDialoge();
        const QString ziel = l.ordner() + QStringLiteral("Maschine 7.csv");
        QString name;
        QStringList typen;
        speichereAls(ziel, name, typen);
        klick(l.w<QPushButton>(QStringLiteral("Button_Csv")));
        QCOMPARE(name, QStringLiteral("Alarmliste.csv"));
        QCOMPARE(typen, (QStringList{QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("Alle Dateien (*.*)")}));
        QCOMPARE(inhalt(ziel), cliCsv(daten() + QStringLiteral("ALARM.ts"), 1));
    }

    // Without a file the list says how to choose one; a file that has gone,
    // which; a file that cannot be read, why (in the real error box too).
    void ohneDatei_data() {
        QTest::addColumn<QString>("pfad"); // %1: the program folder
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("box");
        QTest::newRow("Platzhalter") << QStringLiteral("C:\\*.COM")
                                     << QStringLiteral("Keine Fehlertextdatei gewählt. Bitte unter Einstellungen eine "
                                                       "Datei laden (*.COM oder TS-Alarmtexte).")
                                     << false;
        QTest::newRow("weg") << QStringLiteral("%1WEG.COM")
                             << QStringLiteral("Die Fehlertextdatei %1WEG.COM ist nicht mehr erreichbar. Bitte unter "
                                               "Einstellungen eine Datei laden.")
                             << false;
        QTest::newRow("Ordner") << QStringLiteral("%1") << QStringLiteral("Die Datei %1 kann nicht gelesen werden")
                                << true;
    }
    void ohneDatei() {
        QFETCH(QString, pfad);
        QFETCH(QString, zeile);
        QFETCH(bool, box);
        Lauf l;
        l.schreibeIni(ini(QStringLiteral("C:\\*.COM")));
        QVERIFY(l.starte());
        l.zustand.e.Pfad_Fe = pfad.arg(l.ordner()).toStdString();
        // The read's failure comes in the real box, answered when it is up.
        l.zeigeEchteDialoge();
        QStringList gezeigt;
        QTimer antwort;
        connect(&antwort, &QTimer::timeout, [&gezeigt] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                    gezeigt << b->text();
                    b->buttons().first()->click();
                }
        });
        antwort.start(20);
        QTest::keyClick(&l.haupt(), Qt::Key_F3);
        QVERIFY(liste(l));
        QTRY_VERIFY(!l.w<QProgressBar>(QStringLiteral("Balken_Laden"))->isVisible());
        QVERIFY2(status(l).startsWith(zeile.arg(l.ordner())), qPrintable(status(l)));
        QCOMPARE(liste(l)->modell().rowCount(), 0);
        QVERIFY(!l.w<QPushButton>(QStringLiteral("Button_Csv"))->isEnabled());
        if (box) QTRY_COMPARE(gezeigt, QStringList{status(l)});
        QTest::qWait(100);
        QCOMPARE(gezeigt.size(), box ? 1 : 0);
        QCOMPARE(l.meldungen(), gezeigt);
    }

    // A file chosen while the list is open: it reads the new one at its next
    // activation (closing the settings window activates the main window,
    // whose layout switch tells the list).
    void andereDatei() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        QCOMPARE(liste(l)->modell().rowCount(), 3);
        l.zustand.e.Pfad_Fe = QString(daten() + QStringLiteral("ALARM.ts")).toStdString();
        l.haupt().wechsleArt(1);
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(liste(l)->modell().rowCount(), 4);
    }

    // Another alarm-text file taken in the settings window: the list on
    // screen reads it at once, not only when it is activated again.
    void andereDateiAusEinstellungen() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        QCOMPARE(liste(l)->modell().rowCount(), 3);
        l.dienste.dateidialoge.setzeNaechsteDatei(daten() + QStringLiteral("ALARM.ts"));
        l.einst().SpeedButton4Click();
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(liste(l)->modell().rowCount(), 4);
        QVERIFY(status(l).contains(QStringLiteral("ALARM.ts")));
    }

    // A hundred thousand alarms: F3 returns before the file is read, the
    // busy bar shows, and the rows arrive through the event loop; a read
    // overtaken by another (another layout meanwhile) is dropped.
    void grosseDateiOhneWarten() {
        Lauf l;
        QTemporaryDir tmp;
        const QString pfad = tmp.path() + QStringLiteral("/GROSS.COM");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray text;
        for (int i = 0; i < 100000; ++i)
            text += QByteArray::number(500000 + i) + " 0 0 \"Sch\xFCtz K" + QByteArray::number(i % 97) + "\"\r\n";
        f.write(text);
        f.close();
        l.schreibeIni(ini(pfad));
        QVERIFY(l.starte());
        QTest::keyClick(&l.haupt(), Qt::Key_F3);
        QVERIFY(!liste(l)->geladen());
        QVERIFY(l.w<QProgressBar>(QStringLiteral("Balken_Laden"))->isVisibleTo(liste(l)));
        QCOMPARE(status(l), QStringLiteral("GROSS.COM wird gelesen …"));
        l.haupt().wechsleArt(0); // while the first read runs
        QTRY_VERIFY_WITH_TIMEOUT(liste(l)->geladen(), 30000);
        QVERIFY(!l.w<QProgressBar>(QStringLiteral("Balken_Laden"))->isVisibleTo(liste(l)));
        QCOMPARE(liste(l)->modell().rowCount(), 100000);
        QCOMPARE(status(l), QStringLiteral("100.000 Alarme aus GROSS.COM"));
        // In "alte Struktur" channel 10 is refused: no address, the message in red.
        const QModelIndex art = liste(l)->modell().index(0, 2);
        QCOMPARE(liste(l)->modell().index(0, 1).data().toString(), QString());
        QCOMPARE(art.data().toString(), QStringLiteral("Kanal 10 nicht bei ExtendAlMsg = FALSE"));
        QCOMPARE(art.data(Qt::ForegroundRole).value<QColor>(), QColor(128, 0, 0));
        filtere(l, QStringLiteral("schütz k96"));
        QCOMPARE(liste(l)->modell().rowCount(), 1030);
    }

    // Reads nobody waits for any more stop inside the reader: one overtaken
    // by a layout switch, one whose window was closed, one under way when the
    // program ends. The file has 1 TiB: read through, none would end.
    void abgebrocheneLesungen() {
#ifdef _WIN32
        QSKIP("NTFS fills a grown file unless it is marked sparse");
#endif
        Lauf l;
        const QString pfad = l.ordner() + QStringLiteral("RIESIG.COM");
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("700000 0 0 \"Text\"\r\n");
            QVERIFY(f.resize(qint64(1) << 40)); // a hole: no disk space
        }
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        l.dienste.textWartezeit = std::chrono::milliseconds(0); // the main window's lookup reads it too
        l.zustand.e.Pfad_Fe = pfad.toStdString();
        QTest::keyClick(&l.haupt(), Qt::Key_F3);
        QVERIFY(liste(l)->liestNoch());
        l.haupt().wechsleArt(0);
        QVERIFY(!liste(l)->geladen());
        liste(l)->close();
        QTRY_VERIFY_WITH_TIMEOUT(!liste(l)->liestNoch(), 30000);
        QVERIFY(!l.w<QProgressBar>(QStringLiteral("Balken_Laden"))->isVisibleTo(liste(l)));
        // Opened again: read again; the program's end stops that read too.
        l.haupt().zeigeAlarmliste();
        QVERIFY(liste(l)->liestNoch());
        QCOMPARE(status(l), QStringLiteral("RIESIG.COM wird gelesen …"));
    }

    // The keyboard: Tab from the filter to the table and the two buttons,
    // Escape closes and the main window has the keys again; F3 brings the
    // list back with the filter as it was.
    void tastatur() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, QStringLiteral("7"));
        QCOMPARE(QApplication::focusWidget(), filter(l));
        const QStringList erwartet{QStringLiteral("Tabelle_Alarme"), QStringLiteral("Button_Csv"),
                                   QStringLiteral("Button_Schliessen"), QStringLiteral("Edit_Filter")};
        QStringList reihe;
        for (int i = 0; i < erwartet.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reihe << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reihe, erwartet);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!liste(l)->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QTest::keyClick(&l.haupt(), Qt::Key_F3);
        QVERIFY(liste(l)->isVisible());
        QCOMPARE(filter(l)->text(), QStringLiteral("7"));
        QCOMPARE(filter(l)->selectedText(), QStringLiteral("7"));
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(liste(l)->modell().rowCount(), 2);
        klick(l.w<QPushButton>(QStringLiteral("Button_Schliessen")));
        QVERIFY(!liste(l)->isVisible());
    }

    // The context menu of a right click, on the window's ground, a label and
    // a button, and the number field's own menu with the entry at its end.
    void kontextmenue_data() {
        QTest::addColumn<QString>("wo");
        QTest::addColumn<int>("art");
        QTest::addColumn<QStringList>("eintraege");
        const QStringList nurListe{QStringLiteral("Alarmliste \u2026")};
        QTest::newRow("Titel") << QStringLiteral("Label_Name") << 1 << nurListe;
        QTest::newRow("Ergebnis") << QStringLiteral("Label_DB2") << 1 << nurListe;
        QTest::newRow("Knopf") << QStringLiteral("Button_Hilfe") << 1 << nurListe;
        QTest::newRow("Layoutwahl") << QStringLiteral("RadioGroup_2") << 1 << nurListe;
        QTest::newRow("Statusleiste") << QStringLiteral("StatusBar1") << 1 << nurListe;
        QTest::newRow("Safety-Liste") << QStringLiteral("ComboBox_S_Art") << 4 << nurListe;
        QTest::newRow("Nummernfeld") << QStringLiteral("Edit_Nr") << 1 << QStringList{};
    }
    void kontextmenue() {
        QFETCH(QString, wo);
        QFETCH(int, art);
        QFETCH(QStringList, eintraege);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM"), art));
        QVERIFY(l.starte());
        QStringList gezeigt;
        nimmAusMenue(gezeigt, QStringLiteral("Alarmliste \u2026"));
        rechtsklick(l.w<QWidget>(wo));
        if (eintraege.isEmpty()) { // the field's own entries come first
            QVERIFY2(gezeigt.size() > 3, qPrintable(gezeigt.join(QLatin1Char(','))));
            QVERIFY(!gezeigt.filter(QStringLiteral("&Kopieren")).isEmpty());
            QCOMPARE(gezeigt.last(), QStringLiteral("Alarmliste \u2026"));
        } else {
            QCOMPARE(gezeigt, eintraege);
        }
        QVERIFY(liste(l));
        QTRY_VERIFY(liste(l)->geladen());
        QVERIFY(liste(l)->isVisible());
        QCOMPARE(liste(l)->modell().rowCount(), 3);
    }

    // The window follows the program's palette and fonts, whatever the desktop's theme.
    void farbenUndSchrift() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        const QPalette p = liste(l)->palette();
        QCOMPARE(p.color(QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(p.color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(liste(l)->font().pixelSize(), 14);
        QCOMPARE(l.w<QWidget>(QStringLiteral("Panel_Filter"))->palette().color(QPalette::Window),
                 QColor(192, 192, 192));
        QCOMPARE(liste(l)->modell().index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 128));
        QCOMPARE(liste(l)->windowTitle(), QStringLiteral("Alarmliste"));
    }

    // Several numbers typed or pasted: exactly their rows in the order given,
    // a number given twice once, a number without an entry with its address
    // (its own row, in italics); Enter takes any of them into the main window.
    void mehrereNummern_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("nimm"); // the row Enter takes
        const QString kanal = QStringLiteral("510102 | DB2.DBX 312.2 | Kanal 1 - Art : Fehler - Reaktion : Vorschub- "
                                             "und Einlesesperre  | Kanal 1 Vorschub gesperrt");
        const QString ohne = QStringLiteral("700001 | DB2.DBX 554.1 | Userbereich 0 - Art : Fehler - ohne Reaktion | ");
        const QString notHalt =
            QStringLiteral("700000 | DB2.DBX 554.0 | Userbereich 0 - Art : Fehler - ohne Reaktion | "
                           "Not-Halt betätigt - Schutztür offen");
        QTest::newRow("gemischt, Blanks und Kommas")
            << QStringLiteral("510102 700001, 700000") << QStringList{kanal, ohne, notHalt}
            << QStringLiteral("3 Nummern: 2 aus ALARM.COM, 1 ohne Eintrag") << 1;
        QTest::newRow("Zeilen und Semikolons, doppelt")
            << QStringLiteral("700000;510102\n700000") << QStringList{notHalt, kanal}
            << QStringLiteral("2 Nummern: 2 aus ALARM.COM") << 1;
        QTest::newRow("keine in der Datei")
            << QStringLiteral("700001 700101")
            << QStringList{ohne,
                           QStringLiteral("700101 | DB2.DBX 562.1 | Userbereich 1 - Art : Fehler - ohne Reaktion | ")}
            << QStringLiteral("2 Nummern: 0 aus ALARM.COM, 2 ohne Eintrag") << 1;
    }
    void mehrereNummern() {
        QFETCH(QString, eingabe);
        QFETCH(QStringList, erwartet);
        QFETCH(QString, zeile);
        QFETCH(int, nimm);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        // Pasted as from a mail, line breaks and all.
        setzeZwischenablage(eingabe);
        filter(l)->clear();
        QTest::keyClick(filter(l), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY(!l.w<QTimer>(QStringLiteral("Timer_Filter"))->isActive());
        QCOMPARE(zeilen(*liste(l)), erwartet);
        QCOMPARE(status(l), zeile);
        for (int r = 0; r < erwartet.size(); ++r) {
            const bool eigene =
                erwartet[r].startsWith(QStringLiteral("700001")) || erwartet[r].startsWith(QStringLiteral("700101"));
            QCOMPARE(liste(l)->modell().index(r, 0).data(Qt::FontRole).value<QFont>().italic(), eigene);
        }
        tabelle(l)->setCurrentIndex(liste(l)->modell().index(nimm, 0));
        QTest::keyClick(tabelle(l), Qt::Key_Return);
        const QString nummer = erwartet[nimm].left(6);
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->text(), nummer);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), erwartet[nimm].section(QStringLiteral(" | "), 1, 1));
        QVERIFY(status(l).endsWith(nummer + QStringLiteral(" im Hauptfenster")));
    }

    // Ctrl+C in the table: the selected rows, tab-separated in the CSV's
    // columns, in table order however they were picked; Enter still takes
    // the current row alone.
    void kopieren_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("wahl"); // clicks: row, "+" with Ctrl, "^" with Shift
        QTest::addColumn<QString>("kopiert");
        QTest::addColumn<QString>("zeile");
        const QString notHalt = QStringLiteral("700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\t"
                                               "Not-Halt betätigt - Schutztür offen\n");
        const QString user1 = QStringLiteral("700100\tDB2.DBX 562.0\tUserbereich 1 - Art : Fehler - ohne Reaktion\t\n");
        const QString kanal = QStringLiteral("510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und "
                                             "Einlesesperre \tKanal 1 Vorschub gesperrt\n");
        const QString ohne = QStringLiteral("700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t\n");
        QTest::newRow("eine Zeile") << QString() << QStringLiteral("1") << user1
                                    << QStringLiteral("1 Zeile in der Zwischenablage");
        QTest::newRow("mit Shift") << QString() << QStringLiteral("0 ^2") << notHalt + user1 + kanal
                                   << QStringLiteral("3 Zeilen in der Zwischenablage");
        QTest::newRow("mit Strg, von unten") << QString() << QStringLiteral("2 +0") << notHalt + kanal
                                             << QStringLiteral("2 Zeilen in der Zwischenablage");
        QTest::newRow("mehrere Nummern, eigene Zeile")
            << QStringLiteral("510102 700001 700000") << QStringLiteral("0 ^1") << kanal + ohne
            << QStringLiteral("2 Zeilen in der Zwischenablage");
    }
    void kopieren() {
        QFETCH(QString, eingabe);
        QFETCH(QString, wahl);
        QFETCH(QString, kopiert);
        QFETCH(QString, zeile);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, eingabe);
        QTableView* t = tabelle(l);
        for (const QString& schritt : wahl.split(QLatin1Char(' '))) {
            Qt::KeyboardModifiers mit;
            if (schritt.startsWith(QLatin1Char('+'))) mit = Qt::ControlModifier;
            if (schritt.startsWith(QLatin1Char('^'))) mit = Qt::ShiftModifier;
            const int row = schritt.right(1).toInt();
            QTest::mouseClick(t->viewport(), Qt::LeftButton, mit, t->visualRect(t->model()->index(row, 3)).center());
        }
        setzeZwischenablage(QStringLiteral("vorher"));
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(zwischenablage(), kopiert);
        QCOMPARE(status(l), zeile);
        // Enter: the current row (the last one clicked) into the main window.
        const QString zuletzt = wahl.right(1);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->text(),
                 liste(l)->modell().index(zuletzt.toInt(), 0).data().toString());
    }

    // "Angezeigte als CSV …": only while a filter is active; the rows shown,
    // in their order (a number's own row and an address's extra row too),
    // with the CSV's head; the first button still writes the whole list.
    void csvDerAngezeigten_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QByteArray>("csv");
        const QByteArray kopf = "\xEF\xBB\xBFNummer;Adresse;Art;Text\r\n";
        QTest::newRow("mehrere Nummern")
            << QStringLiteral("510102 700001")
            << kopf + "510102;DB2.DBX 312.2;Kanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre ;"
                      "Kanal 1 Vorschub gesperrt\r\n700001;DB2.DBX 554.1;Userbereich 0 - Art : Fehler - ohne "
                      "Reaktion;\r\n";
        QTest::newRow("Wort") << QStringLiteral("schutztür")
                              << kopf + "700000;DB2.DBX 554.0;Userbereich 0 - Art : Fehler - ohne Reaktion;"
                                        "Not-Halt bet\xC3\xA4tigt - Schutzt\xC3\xBCr offen\r\n";
        QTest::newRow("Signal") << QStringLiteral("DB18.DBX 38.0")
                                << kopf + "SPL_DATA.INSEP[1];DB18.DBX 38.0;SPL Eingang : SPL_DATA.INSEP[1];\r\n";
        QTest::newRow("nichts gefunden") << QStringLiteral("Spindel") << kopf;
    }
    void csvDerAngezeigten() {
        QFETCH(QString, eingabe);
        QFETCH(QByteArray, csv);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        auto* angezeigt = l.w<QPushButton>(QStringLiteral("Button_CsvAngezeigt"));
        QVERIFY(angezeigt);
        QVERIFY(!angezeigt->isEnabled()); // no filter: the whole list is the first button's
        filtere(l, eingabe);
        QVERIFY(angezeigt->isEnabled());
        const QString ziel = l.ordner() + QStringLiteral("Auswahl.csv");
        l.dienste.dateidialoge.setzeNaechsteDatei(ziel);
        klick(angezeigt);
        QCOMPARE(l.dienste.dateidialoge.letzterTitel(), QStringLiteral("Angezeigte Alarme als CSV speichern"));
        QCOMPARE(l.dienste.dateidialoge.letzterFilter(), QStringLiteral("CSV-Dateien|*.csv|Alle Dateien|*.*"));
        QCOMPARE(inhalt(ziel), csv);
        QCOMPARE(status(l), QStringLiteral("Gespeichert: ") + ziel);
        // The whole list, filter or not.
        const QString ganz = l.ordner() + QStringLiteral("Ganz.csv");
        l.dienste.dateidialoge.setzeNaechsteDatei(ganz);
        klick(l.w<QPushButton>(QStringLiteral("Button_Csv")));
        QCOMPARE(inhalt(ganz), cliCsv(daten() + QStringLiteral("ALARM.COM"), 1));
        // A refused write: the same error box, nothing written.
        const QString fehlt = l.ordner() + QStringLiteral("fehlt/Auswahl.csv");
        l.dienste.dateidialoge.setzeNaechsteDatei(fehlt);
        klick(angezeigt);
        QCOMPARE(l.meldungen(),
                 QStringList{QStringLiteral("In ") + fehlt + QStringLiteral(" kann nicht geschrieben werden")});
        QVERIFY(!QFile::exists(fehlt));
        filtere(l, QString());
        QVERIFY(!angezeigt->isEnabled());
    }

    // The rows shown through the real save dialog: the name offered, the path typed over it.
    void csvDerAngezeigtenMitEchtemDialog() {
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, QStringLiteral("700100 510102"));
        l.zeigeEchteDialoge();
        const QString ziel = l.ordner() + QStringLiteral("Zwei Alarme.csv");
        QString name;
        QStringList typen;
        speichereAls(ziel, name, typen);
        klick(l.w<QPushButton>(QStringLiteral("Button_CsvAngezeigt")));
        QCOMPARE(name, QStringLiteral("Alarmliste Auswahl.csv"));
        const QList<QByteArray> zeilen = inhalt(ziel).split('\n');
        QCOMPARE(zeilen.size(), 4); // head, two rows, the end
        QVERIFY(zeilen[1].startsWith("700100;"));
        QVERIFY(zeilen[2].startsWith("510102;"));
    }

    // The list opens at the main window's number: its row selected and in
    // sight once the file is read; a number without a row, or one the filter
    // hides, leaves the table as the filter has it (its first row current).
    void oeffnetAnDerNummer_data() {
        QTest::addColumn<QString>("vorher"); // the filter from an earlier opening
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("row");
        QTest::newRow("weit unten") << QString() << QStringLiteral("500370") << 370;
        QTest::newRow("ganz oben") << QString() << QStringLiteral("500000") << 0;
        QTest::newRow("ohne Eintrag") << QString() << QStringLiteral("600000") << 0;
        QTest::newRow("im Filter") << QStringLiteral("5003") << QStringLiteral("500350") << 50;
        QTest::newRow("vom Filter verborgen") << QStringLiteral("5001") << QStringLiteral("500350") << 0;
        QTest::newRow("mehrere Nummern") << QStringLiteral("500001 500399 500002") << QStringLiteral("500399") << 1;
    }
    void oeffnetAnDerNummer() {
        QFETCH(QString, vorher);
        QFETCH(QString, nummer);
        QFETCH(int, row);
        Lauf l;
        const QString pfad = l.ordner() + QStringLiteral("VIELE.COM");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 400; ++i)
            f.write(QByteArray::number(500000 + i) + " 0 0 \"Text " + QByteArray::number(i) + "\"\r\n");
        f.close();
        l.schreibeIni(ini(pfad));
        QVERIFY(l.starte());
        QVERIFY(oeffne(l));
        filtere(l, vorher);
        liste(l)->close();
        l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->setText(nummer);
        l.haupt().zeigeAlarmliste();
        QTRY_VERIFY(liste(l)->geladen());
        QCOMPARE(filter(l)->text(), vorher);
        QTableView* t = tabelle(l);
        const QModelIndexList gewaehlt = t->selectionModel()->selectedRows();
        QCOMPARE(gewaehlt.size(), 1);
        QCOMPARE(gewaehlt.first().row(), row);
        QCOMPARE(t->currentIndex().row(), row);
        QTRY_VERIFY(t->viewport()->rect().contains(t->visualRect(t->model()->index(row, 0))));
        QCOMPARE(QApplication::focusWidget(), filter(l)); // typing still filters
    }

    // "Verlauf": the numbers converted last, newest first, into the filter,
    // which shows them as several numbers (one number: the usual filter);
    // disabled while there are none, checked again when the window is activated.
    void verlauf_data() {
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("drei") << QStringList{QStringLiteral("510102"), QStringLiteral("700001"),
                                             QStringLiteral("700000")}
                              << QStringLiteral("510102 700001 700000")
                              << QStringList{QStringLiteral("510102"), QStringLiteral("700001"),
                                             QStringLiteral("700000")}
                              << QStringLiteral("3 Nummern: 2 aus ALARM.COM, 1 ohne Eintrag");
        QTest::newRow("eine") << QStringList{QStringLiteral("700100")} << QStringLiteral("700100")
                              << QStringList{QStringLiteral("700100")} << QStringLiteral("1 von 3 Alarmen");
    }
    void verlauf() {
        QFETCH(QStringList, nummern);
        QFETCH(QString, text);
        QFETCH(QStringList, gezeigt);
        QFETCH(QString, zeile);
        Lauf l;
        l.schreibeIni(ini(daten() + QStringLiteral("ALARM.COM")));
        QVERIFY(l.starte());
        l.zustand.e.verlauf.clear();
        QVERIFY(oeffne(l));
        auto* knopf = l.w<QPushButton>(QStringLiteral("Button_Verlauf"));
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), QStringLiteral("&Verlauf"));
        QCOMPARE(knopf->parentWidget()->objectName(), QStringLiteral("Panel_Filter"));
        QVERIFY(!knopf->isEnabled());
        // Numbers converted meanwhile: the next activation finds them.
        for (const QString& n : nummern)
            l.zustand.e.verlauf.push_back({n.toStdString(), 1});
        QWidget fremd; // another program in front meanwhile
        aktiviereFremd(fremd);
        QVERIFY(!knopf->isEnabled());
        liste(l)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(liste(l)));
        QVERIFY(knopf->isEnabled());
        klick(knopf);
        QCOMPARE(filter(l)->text(), text);
        QStringList erste;
        for (int r = 0; r < liste(l)->modell().rowCount(); ++r)
            erste << liste(l)->modell().index(r, 0).data().toString();
        QCOMPARE(erste, gezeigt);
        QCOMPARE(status(l), zeile);
        QCOMPARE(QApplication::focusWidget(), filter(l));
        // Emptied again (another run's history): disabled at the next showing.
        l.zustand.e.verlauf.clear();
        liste(l)->close();
        l.haupt().zeigeAlarmliste();
        QVERIFY(!knopf->isEnabled());
        // A row taken with Enter is noted by the main window (here by the
        // test, on its signal): the list, still active, offers it at once.
        connect(liste(l), &TFormL::alarmGewaehlt, this,
                [&l](const QString& n, const QString&) { merkeNummer(l.zustand.e.verlauf, n.toStdString(), 1); });
        QTRY_VERIFY(liste(l)->geladen());
        QTest::keyClick(filter(l), Qt::Key_Return);
        QVERIFY(knopf->isEnabled());
    }
};

QUABIT_QT_TEST_MAIN(AlarmlisteTest)
#include "AlarmlisteTest.moc"
