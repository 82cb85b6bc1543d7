// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The shell of the main window: first start, stored layouts, activations,
// status bar, help button, and what the close writes.
#include "Testumgebung.h"

#include "core/Version.h"
#include "platform/Datei.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace quabit;
using namespace quabit::test;

namespace {
// The expected base colour of the number field after the first start, pure green.
const QColor limette(0, 255, 0);

// The keys are padded with blanks before "=", as in the files the program reads. Index 1 is Pos_x,
// index 4 is SIN_Art and index 6 is DB2_save; kaputteEinstellungsdatei replaces lines by these
// indices.
QStringList ini(int posSave, int sinArt, int db2Save = 0, const QString& db2Pfad = QStringLiteral("C:\\*.com")) {
    return {QStringLiteral("[Fenster]"),
            QStringLiteral("Pos_x     =300"),
            QStringLiteral("Pos_y     =200"),
            QStringLiteral("Pos_save  =%1").arg(posSave),
            QStringLiteral("SIN_Art   =%1").arg(sinArt),
            QStringLiteral("[Quabit]"),
            QStringLiteral("DB2_save  =%1").arg(db2Save),
            QStringLiteral("DB2_Pfad  =") + db2Pfad,
            QStringLiteral("DB18_save =0"),
            QStringLiteral("DB18_Pfad =C:\\*.spf")};
}
} // namespace

// Each test builds its own Lauf; most write a settings file first and start through Lauf::starte.
class StartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The clipboard is seeded so tests can see whether a conversion copied to it.
    void init() { setzeZwischenablage(QStringLiteral("vorher")); }

    void ersterStartOhneEinstellungsdatei() {
        Lauf l;
        QVERIFY(!l.iniDa());
        // erzeuge builds the window without showing it; the settings are only read on the first
        // activation.
        l.erzeuge();
        QVERIFY(l.zeigeHauptfenster());
        // First activation: default file, one message, the splash on top.
        QVERIFY(l.iniDa());
        QCOMPARE(l.meldungen(),
                 QStringList{QStringLiteral("Es wurden keine Basiswerte gefunden.\rBasiswerte wurden geschrieben")});
        QVERIFY(l.anlaufbild().isVisible());
        // Without a file, the window is placed at 100,100 with an 820 x 340 frame.
        QCOMPARE(l.haupt().pos(), QPoint(100, 100));
        QCOMPARE(l.haupt().frameGeometry().size(), QSize(820, 340));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_1"))->isChecked());
        // The default number 700000 in layout 1 gives DB2.DBX 554.0, and that address goes to the
        // clipboard.
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 554.0"));
        QCOMPARE(l.text(QStringLiteral("Label_Art")), QStringLiteral("Userbereich 0 - Art : Fehler - ohne Reaktion"));
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));
        QCOMPARE(l.text(QStringLiteral("Label_SIN")), QStringLiteral("SIN 8x0D sl"));
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->palette().color(QPalette::Base), limette);
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 554.0"));
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel2")), QStringLiteral("Version 04.01"));
        QCOMPARE(l.zustand.e.Pos_save, 0);
        // The settings window is prepared: symbol group locked and hidden, no download yet.
        QVERIFY(!l.w<QGroupBox>(QStringLiteral("GroupBoxE_Symb"))->isEnabled());
        QVERIFY(l.w<QGroupBox>(QStringLiteral("GroupBoxE_Symb"))->isHidden());
        QVERIFY(!l.w<QPushButton>(QStringLiteral("Button_Vsave"))->isEnabled());

        // Nine ticks keep the splash, the tenth hides it and the main window converts again.
        l.ticks(9);
        QVERIFY(l.anlaufbild().isVisible());
        // The clipboard is changed before the tenth tick so the next check proves that the main
        // window, active again, converts once more.
        setzeZwischenablage(QStringLiteral("dazwischen"));
        l.ticks(1);
        QVERIFY(!l.anlaufbild().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 554.0"));
        QVERIFY(l.meldungen().isEmpty());
    }

    void timer() {
        Lauf l;
        // Only the window is created, without erzeuge's other steps; its timer already runs.
        l.fenster = erzeugeFenster(l.zustand, l.dienste);
        auto* timer = l.haupt().findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive()); // runs from the window's creation
        QCOMPARE(timer->interval(), 250);
    }

    // A broken settings file: the error box, then the activation still puts a
    // layout into force (SIN_Art as read so far, else 1); the next activation reads again.
    void kaputteEinstellungsdatei_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Pos_x vor SIN_Art") << 1 << "Pos_x     =250px"
                                           << "'250px' ist kein gültiger Integerwert" << 1 << "DB2.DBX 554.0";
        QTest::newRow("Pos_x leer") << 1 << "Pos_x     ="
                                    << "'' ist kein gültiger Integerwert" << 1 << "DB2.DBX 554.0";
        QTest::newRow("DB2_save nach SIN_Art") << 6 << "DB2_save  =ja"
                                               << "'ja' ist kein gültiger Integerwert" << 0 << "DB2.DBX 180.0";
    }
    void kaputteEinstellungsdatei() {
        QFETCH(int, zeile);
        QFETCH(QString, wert);
        QFETCH(QString, meldung);
        QFETCH(int, art);
        QFETCH(QString, ergebnis);
        Lauf l;
        QStringList zeilen = ini(0, 0);
        zeilen[zeile] = wert;
        l.schreibeIni(zeilen);
        l.erzeuge();
        l.haupt().show();
        l.haupt().activateWindow();
        // QTRY_VERIFY waits until the activation has run and logged the error box.
        QTRY_VERIFY(!l.dienste.meldungen.protokoll().isEmpty());
        QCOMPARE(l.meldungen(), QStringList{meldung});
        // StartErledigt stays false, which lets the next activation read the file again.
        QVERIFY(!l.zustand.shell.StartErledigt); // the one-time steps stay undone
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(art))->isChecked());
        QCOMPARE(l.zustand.e.SIN_Art, art);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), ergebnis);
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));
        QCOMPARE(zwischenablage(), ergebnis);
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel2")), QStringLiteral("Version 04.01"));
        QCOMPARE(l.haupt().frameGeometry().size(), QSize(820, 340));

        auto* nr = l.w<QLineEdit>(QStringLiteral("Edit_Nr"));
        nr->setText(QStringLiteral("510102"));
        klick(l.w<QPushButton>(QStringLiteral("BitBtn_Bit")));
        // Conversion still works in the fallback layout: 510102 gives 2.2 in layout 0 and 312.2 in
        // layout 1.
        QCOMPARE(l.text(QStringLiteral("Label_DB2")),
                 art == 0 ? QStringLiteral("DB2.DBX 2.2") : QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));

        // Mended in the meantime: the next activation (the splash going) reads and places the window.
        l.schreibeIni(ini(0, 3));
        l.ticks(10);
        QTRY_VERIFY(l.zustand.shell.StartErledigt);
        // Pos_save=0 still places the window at the stored 300,200. The flag affects what close
        // writes, as schliessenSchreibt shows.
        QCOMPARE(l.haupt().pos(), QPoint(300, 200));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_3"))->isChecked());
        QVERIFY(l.meldungen().isEmpty());
    }

    // A file whose read failed is not overwritten at close with the start
    // values the record kept (Pos_save=0 over the user's 1, and so on).
    void schliessenNachLesefehlerSchreibtNichts() {
        Lauf l;
        QStringList zeilen = ini(1, 3);
        zeilen[1] = QStringLiteral("Pos_x     =250px");
        l.schreibeIni(zeilen);
        QFile datei(l.ordner() + QStringLiteral("Quabit.ini"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The exact bytes are kept so the test can prove that close leaves the file unchanged.
        const QByteArray vorher = datei.readAll();
        datei.close();
        l.erzeuge();
        l.haupt().show();
        l.haupt().activateWindow();
        QTRY_VERIFY(!l.dienste.meldungen.protokoll().isEmpty());
        QVERIFY(!l.zustand.shell.StartErledigt);
        // Closing while StartErledigt is false must not write the start values back.
        l.haupt().close();
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
    }

    // Every activation puts the keyboard focus into the number field with its
    // text selected, so typed digits replace the number; in Safety, into its first list.
    void fokusNachAktivierung() {
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        auto* nr = l.w<QLineEdit>(QStringLiteral("Edit_Nr"));
        // After the start, the focus is in the number field and the default 700000 is selected.
        QCOMPARE(QApplication::focusWidget(), nr);
        QCOMPARE(nr->selectedText(), QStringLiteral("700000"));
        // Typing replaces the selection, and Return converts 510102 to 312.2.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("510102"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));

        // The settings window, opened with the keyboard and closed again.
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        klick(l.w<QPushButton>(QStringLiteral("ButtonE_Ende")));
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QCOMPARE(QApplication::focusWidget(), nr);
        // After returning from the settings window, the selection covers the number typed before.
        QCOMPARE(nr->selectedText(), QStringLiteral("510102"));

        // In the Safety layout, returning from the settings window puts the focus into the kind
        // list.
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_4")));
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        klick(l.w<QPushButton>(QStringLiteral("ButtonE_Ende")));
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QCOMPARE(QApplication::focusWidget(), l.w<QWidget>(QStringLiteral("ComboBox_S_Art")));
    }

    void zweiterStartOhneMeldung() {
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        QVERIFY(l.meldungen().isEmpty());
        // With no error and no first start, there is no message, and the stored position is used
        // even though Pos_save is 0.
        QCOMPARE(l.haupt().pos(), QPoint(300, 200));
    }

    void gespeicherteArt_data() {
        QTest::addColumn<int>("sinArt");
        QTest::addColumn<int>("punkt");
        QTest::addColumn<QString>("ergebnisLabel");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("sin");
        // SIN_Art values 0 to 4 select the radio button with the same number. Values outside that
        // range, here -1 and 7, fall back to layout 1. Layout 3 shows a symbolic address. Layout 4
        // shows element [1]'s DB18 address in the DB18 panel.
        QTest::newRow("alte Struktur") << 0 << 0 << "Label_DB2"
                                       << "DB2.DBX 180.0"
                                       << "SIN 8x0D pl / sl";
        QTest::newRow("neue Struktur") << 1 << 1 << "Label_DB2"
                                       << "DB2.DBX 554.0"
                                       << "SIN 8x0D sl";
        QTest::newRow("SIN ONE") << 2 << 2 << "Label_DB2"
                                 << "DB2.DBX 554.0"
                                 << "SIN ONE";
        QTest::newRow("SIN ONE symbolisch") << 3 << 3 << "Label_DB2"
                                            << "\"LBP_AlarmMsgs\".UserA[0].A70UUxx[0]"
                                            << "SIN ONE symbolisch";
        QTest::newRow("Safety") << 4 << 4 << "Label_DB18"
                                << "DB18.DBX 38.0"
                                << "DB18 ";
        QTest::newRow("-1 waehlt neue Struktur") << -1 << 1 << "Label_DB2"
                                                 << "DB2.DBX 554.0"
                                                 << "SIN 8x0D sl";
        QTest::newRow("7 waehlt neue Struktur") << 7 << 1 << "Label_DB2"
                                                << "DB2.DBX 554.0"
                                                << "SIN 8x0D sl";
    }
    void gespeicherteArt() {
        QFETCH(int, sinArt);
        QFETCH(int, punkt);
        QFETCH(QString, ergebnisLabel);
        QFETCH(QString, ergebnis);
        QFETCH(QString, sin);
        Lauf l;
        l.schreibeIni(ini(1, sinArt));
        QVERIFY(l.starte());
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_%1").arg(punkt))->isChecked());
        QCOMPARE(l.zustand.e.SIN_Art, punkt);
        QCOMPARE(l.text(ergebnisLabel), ergebnis);
        QCOMPARE(zwischenablage(), ergebnis);
        QCOMPARE(l.text(QStringLiteral("Label_SIN")), sin);
        // Only the Safety layout shows the DB18 panel, and the DB2 panel is shown in every other
        // layout.
        QCOMPARE(l.w<QWidget>(QStringLiteral("Panel_mitteDB18"))->isVisible(), punkt == 4);
        QCOMPARE(l.w<QWidget>(QStringLiteral("Panel_mitteDB2"))->isVisible(), punkt != 4);
    }

    // Only a change of the active window within the program runs Anlauf.
    void aktivierungNurBeiWechselImProgramm() {
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        // This widget stands for another program that takes the activation away.
        QWidget fremd; // stands for another program
        fremd.resize(200, 100);
        aktiviereFremd(fremd);
        setzeZwischenablage(QStringLiteral("aus anderem Programm"));
        l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->setText(QStringLiteral("510102"));
        l.haupt().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        // Coming back from the other window neither converts the typed 510102 nor touches the
        // clipboard.
        QCOMPARE(zwischenablage(), QStringLiteral("aus anderem Programm"));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 554.0"));

        // Settings window opened and closed: converts again.
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        klick(l.w<QPushButton>(QStringLiteral("ButtonE_Ende")));
        QVERIFY(l.einst().isHidden());
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QCOMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));
    }

    void statusleiste() {
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        QWidget* leiste = l.w<QWidget>(QStringLiteral("StatusBar1"));
        QEvent rein(QEvent::Enter);
        // Hovering the status bar shows the long version text, and leaving it shows the short one
        // again.
        QCoreApplication::sendEvent(leiste, &rein);
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel2")), QStringLiteral("V 04.01.00.44"));
        QEvent raus(QEvent::Leave);
        QCoreApplication::sendEvent(leiste, &raus);
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel2")), QStringLiteral("Version 04.01"));
        // One tick sets panel 3 to 450 pixels wide and fills the clock panel.
        l.ticks(1);
        QCOMPARE(l.w<QLabel>(QStringLiteral("StatusBar1_Panel3"))->width(), 450);
        // The clock: the user's short date, two blanks, the long time.
        const QString datum = QString::fromStdString(platform::datumZeitText()).section(QStringLiteral("  "), 0, 0);
        QVERIFY(l.text(QStringLiteral("StatusBar1_Panel4")).startsWith(datum + QStringLiteral("  ")));
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel0")), QStringLiteral("Tarvello"));
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel1")), QStringLiteral("Nr to Bit"));
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel3")), QStringLiteral("Meldungen"));
    }

    // Under any locale Windows offers, the status bar's texts fit their
    // panels: panel 3 gives the date and time the room they need.
    void statusleisteUnterJedemGebietsschema_data() {
        // A panel3 value of -1 skips the width check; those locales need a width other than 450.
        QTest::addColumn<QString>("datumZeit");
        QTest::addColumn<int>("panel3");
        QTest::newRow("Deutsch") << QStringLiteral("17.12.2026  16:56:37") << 450;
        QTest::newRow("Englisch (USA)") << QStringLiteral("12/17/2026  4:56:37 AM") << -1;
        QTest::newRow("Englisch (GB)") << QStringLiteral("17/12/2026  16:56:37") << 450;
        QTest::newRow("langes Datum") << QStringLiteral("Donnerstag, 17. Dezember 2026  16:56:37") << -1;
    }
    void statusleisteUnterJedemGebietsschema() {
        QFETCH(QString, datumZeit);
        QFETCH(int, panel3);
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        // The Enter event puts the longer version text into panel 2, the harder case to fit.
        QEvent rein(QEvent::Enter); // the longer version text
        QCoreApplication::sendEvent(l.w(QStringLiteral("StatusBar1")), &rein);
        // takt is given a fixed text in place of the current clock, so each locale's format can be
        // tested.
        l.haupt().takt(datumZeit.toStdString());
        QCOMPARE(l.text(QStringLiteral("StatusBar1_Panel4")), datumZeit);
        for (int i = 0; i < 5; ++i) {
            auto* p = l.w<QLabel>(QStringLiteral("StatusBar1_Panel%1").arg(i));
            // Each of the five panels must hold its text within the width of its contents; a
            // failure prints the text and the available width.
            QVERIFY2(p->fontMetrics().horizontalAdvance(p->text()) <= p->contentsRect().width(),
                     qPrintable(p->text() + QStringLiteral(": %1 px").arg(p->contentsRect().width())));
        }
        if (panel3 > 0) QCOMPARE(l.w<QLabel>(QStringLiteral("StatusBar1_Panel3"))->width(), panel3);
    }

    void hilfe_data() {
        QTest::addColumn<bool>("pdfDa");
        QTest::addColumn<bool>("oeffnet");
        QTest::addColumn<QStringList>("boxen");
        // The rows cover three cases. A missing handbook gives a box and no open request. A
        // handbook that cannot be opened gives the box for code 31. A successful open gives no
        // box.
        QTest::newRow("Handbuch fehlt") << false << true << QStringList{QStringLiteral("Datei wurde nicht gefunden.")};
        QTest::newRow("kein Programm fuer PDF")
            << true << false << QStringList{QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. Fehlercode 31")};
        QTest::newRow("geoeffnet") << true << true << QStringList{};
    }
    void hilfe() {
        QFETCH(bool, pdfDa);
        QFETCH(bool, oeffnet);
        QFETCH(QStringList, boxen);
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        // An empty file is enough, since the program is only asked to open it.
        if (pdfDa) {
            QFile pdf(l.ordner() + QStringLiteral("Quabit.pdf"));
            QVERIFY(pdf.open(QIODevice::WriteOnly));
        }
        // The next request to the fake opener gets the given answer.
        l.dienste.oeffner.setzeNaechsteAntwort(oeffnet);
        klick(l.w<QPushButton>(QStringLiteral("Button_Hilfe")));
        // value(0) gives an empty QUrl when nothing was asked, which is how the missing-handbook
        // case is checked.
        const QUrl gefragt = l.dienste.oeffner.protokoll().value(0);
        QCOMPARE(l.meldungen(), boxen);
        QCOMPARE(gefragt.isEmpty(), !pdfDa);
        if (pdfDa) QCOMPARE(gefragt, QUrl::fromLocalFile(l.ordner() + QStringLiteral("Quabit.pdf")));
    }

    // The shell's own code decides the box, not only "opened or not".
    void hilfeZeigtDenCodeDerShell_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("boxen");
        // Codes 3 and 5 have their own texts, code 29 gets the general text with its number, and
        // 42 gives no box.
        QTest::newRow("Pfad nicht gefunden") << 3 << QStringList{QStringLiteral("Verzeichnis wurde nicht gefunden.")};
        QTest::newRow("Zugriff verweigert")
            << 5
            << QStringList{QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim "
                                          "Zugriff auf eine gesperrte Datei im Netz.")};
        QTest::newRow("DDE-Fehler") << 29
                                    << QStringList{
                                           QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. Fehlercode 29")};
        QTest::newRow("geoeffnet") << 42 << QStringList{};
    }
    void hilfeZeigtDenCodeDerShell() {
        QFETCH(int, code);
        QFETCH(QStringList, boxen);
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        l.dienste.oeffner.setzeNaechstenCode(code);
        klick(l.w<QPushButton>(QStringLiteral("Button_Hilfe")));
        QCOMPARE(l.meldungen(), boxen);
        // The opener is asked exactly once, for Quabit.pdf in the run's folder.
        QCOMPARE(l.dienste.oeffner.protokoll(),
                 QList<QUrl>{QUrl::fromLocalFile(l.ordner() + QStringLiteral("Quabit.pdf"))});
    }

    void schliessenSchreibt_data() {
        QTest::addColumn<bool>("positionSpeichern");
        QTest::addColumn<bool>("db2Behalten");
        QTest::addColumn<QString>("posX");
        QTest::addColumn<QString>("sinArt");
        QTest::addColumn<QString>("db2Pfad");
        // With position saving off, close keeps the file's Pos_x 300, Pos_y 200 and SIN_Art 2,
        // although the window was moved and layout 3 was chosen. With it on, close writes 412, 250
        // and 3. Keeping the COM choice writes DB2_save 1 and the path in upper case, "C:\\*.COM".
        QTest::newRow("Position aus") << false << false << "300"
                                      << "2"
                                      << "C:\\*.com";
        QTest::newRow("Position an") << true << false << "412"
                                     << "3"
                                     << "C:\\*.com";
        QTest::newRow("Position aus, COM behalten") << false << true << "300"
                                                    << "2"
                                                    << "C:\\*.COM";
    }
    void schliessenSchreibt() {
        QFETCH(bool, positionSpeichern);
        QFETCH(bool, db2Behalten);
        QFETCH(QString, posX);
        QFETCH(QString, sinArt);
        QFETCH(QString, db2Pfad);
        Lauf l;
        l.schreibeIni(ini(0, 2));
        QVERIFY(l.starte());
        // The window is moved away from the stored 300,200 so a written position can be told apart
        // from the stored one.
        l.haupt().move(412, 250);
        klick(l.w<QRadioButton>(QStringLiteral("RadioGroup_3")));
        QCOMPARE(l.zustand.e.SIN_Art, 3);
        if (positionSpeichern) klick(l.w<QWidget>(QStringLiteral("CheckBox_saveP")));
        if (db2Behalten) klick(l.w<QWidget>(QStringLiteral("CheckBox_Pfad_Fe")));
        // The checkbox changes Pos_save in the record at once, before the close.
        QCOMPARE(l.zustand.e.Pos_save, positionSpeichern ? 1 : 0);
        QVERIFY(l.haupt().close());
        QCOMPARE(l.iniWert(QStringLiteral("Pos_save")), positionSpeichern ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(l.iniWert(QStringLiteral("Pos_x")), posX);
        QCOMPARE(l.iniWert(QStringLiteral("Pos_y")), positionSpeichern ? QStringLiteral("250") : QStringLiteral("200"));
        QCOMPARE(l.iniWert(QStringLiteral("SIN_Art")), sinArt);
        QCOMPARE(l.iniWert(QStringLiteral("DB2_save")), db2Behalten ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(l.iniWert(QStringLiteral("DB2_Pfad")), db2Pfad);
        QCOMPARE(l.iniWert(QStringLiteral("DB18_save")), QStringLiteral("0"));
        QCOMPARE(l.iniWert(QStringLiteral("DB18_Pfad")), QStringLiteral("C:\\*.spf"));
    }

    // A refused write at close is reported and the program still ends.
    void schliessenMitSchreibschutz() {
        // root ignores file permissions, so the write would not fail.
        if (darfAllesSchreiben()) QSKIP("root may write anywhere");
        Lauf l;
        l.schreibeIni(ini(0, 1));
        QVERIFY(l.starte());
        bool beendet = false;
        connect(&l.haupt(), &TForm1::geschlossen, this, [&] { beendet = true; });
        // The folder and the file are made read-only so the write at close is refused.
        QFile::setPermissions(l.ordner(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(l.ordner() + QStringLiteral("Quabit.ini"), QFile::ReadOwner);
        l.haupt().close();
        // Write permission is restored before the checks, so a failed QCOMPARE that returns early
        // still leaves a folder that can be removed.
        QFile::setPermissions(l.ordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(l.meldungen(), QStringList{QStringLiteral("In ") + l.ordner() +
                                            QStringLiteral("Quabit.ini kann nicht geschrieben werden")});
        // The geschlossen signal still fires after the refused write, so the program ends.
        QVERIFY(beendet);
    }
};

QUABIT_QT_TEST_MAIN(StartTest)
#include "StartTest.moc"
