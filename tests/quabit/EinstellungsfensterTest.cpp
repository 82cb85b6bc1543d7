// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The settings window: opening over the main window, its panels and info
// texts, the keep-flags, choosing and releasing files, the symbol group.
#include "Testumgebung.h"

#include "quabit/ablauf/InfoTexte.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace quabit;
using namespace quabit::test;

namespace {
// Builds the Quabit.ini lines for one run: a [Fenster] section with a fixed position, Pos_save=0
// and SIN_Art=1, then the given entries under [Quabit] and under [DB2]. With no arguments both of
// those sections stay empty, so every other setting takes its default.
QStringList ini(const QStringList& quabit = {}, const QStringList& db2 = {}) {
    QStringList z{QStringLiteral("[Fenster]"),  QStringLiteral("Pos_x=140"), QStringLiteral("Pos_y=90"),
                  QStringLiteral("Pos_save=0"), QStringLiteral("SIN_Art=1"), QStringLiteral("[Quabit]")};
    z << quabit << QStringLiteral("[DB2]") << db2;
    return z;
}
} // namespace

// Each test gets a fresh Lauf from init() and loses it in cleanup(). Tests that need other ini
// contents either replace l_ or build a local Lauf of their own.
class EinstellungsfensterTest : public QObject {
    Q_OBJECT

    Lauf* l_ = nullptr;
    // w<T> forwards the lookup by object name to the run. sichtbar is false when the widget is not
    // found, so a missing widget fails the check instead of being dereferenced.
    template <class T = QWidget> T* w(const QString& name) { return l_->w<T>(name); }
    bool sichtbar(const QString& name) { return w(name) && w(name)->isVisible(); }
    // Clicks the settings button on the main window and waits until the settings window is active.
    // A failing QVERIFY here returns only from this helper: the test is marked failed, but the
    // caller goes on.
    void oeffne() {
        klick(w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l_->einst()));
    }

private Q_SLOTS:
    // Writes the default ini before starting, so every test begins from the same settings. QVERIFY
    // stops the test here if the program does not start.
    void init() {
        l_ = new Lauf;
        l_->schreibeIni(ini());
        QVERIFY(l_->starte());
    }
    // Nulling the pointer after the delete keeps unspeicherbarerPfad's own delete-and-new pair
    // balanced with this cleanup.
    void cleanup() {
        delete l_;
        l_ = nullptr;
    }

    // RadioGroup_3 is picked on the main window before opening, and its effect is read back
    // afterwards as SIN_Art == 3 in the shared state. The window must open at the main window's
    // frame corner, 820 x 500, with the settings panel shown.
    void oeffnenUeberDemHauptfenster() {
        klick(w<QRadioButton>(QStringLiteral("RadioGroup_3")));
        oeffne();
        TFormE& e = l_->einst();
        QCOMPARE(e.pos(), l_->haupt().frameGeometry().topLeft());
        QCOMPARE(e.width(), 820);
        QCOMPARE(e.height(), 500);
        QVERIFY(sichtbar(QStringLiteral("PanelE_Einstellungen")));
        QVERIFY(!sichtbar(QStringLiteral("PanelE_Info")));
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), QStringLiteral("Allgemeine Infomationen zum Tool"));
        QCOMPARE(l_->zustand.e.SIN_Art, 3);
        // Becoming active selected "Allgemeine Info's".
        QVERIFY(w<QRadioButton>(QStringLiteral("RadioGroup1_1"))->isChecked());
        QVERIFY(!w(QStringLiteral("GroupBoxE_Allgemeines"))->isHidden());
        QVERIFY(w(QStringLiteral("GroupBox_EVersionsübersicht"))->isHidden());
        // The update check's buttons are in place; "Version speichern" is off.
        QVERIFY(w<QPushButton>(QStringLiteral("Button_Vprüfen")));
        // Pins Button_Vprüfen to a fixed rectangle: 14,198, 120 wide and 30 high.
        QCOMPARE(w<QPushButton>(QStringLiteral("Button_Vprüfen"))->geometry(), QRect(14, 198, 120, 30));
        QVERIFY(!w<QPushButton>(QStringLiteral("Button_Vsave"))->isEnabled());
        QCOMPARE(w<QPushButton>(QStringLiteral("Button_HP"))->text(), QStringLiteral("Homepage"));
    }

    // Each row names a button, the panel it must show and the text the info label must then carry.
    // The leading space in " Allgemeine Einstellungen" is part of the expected text.
    void panelKnoepfe_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Info") << "ButtonE_Info"
                              << "PanelE_Info"
                              << "Allgemeine Infomationen zum Tool";
        QTest::newRow("Einstellungen") << "ButtonE_Einstellungen"
                                       << "PanelE_Einstellungen"
                                       << " Allgemeine Einstellungen";
    }
    void panelKnoepfe() {
        QFETCH(QString, knopf);
        QFETCH(QString, panel);
        QFETCH(QString, meldung);
        oeffne();
        // ButtonE_Info is clicked first in both rows, so each row starts from the same panel
        // before its own button is pressed.
        klick(w<QPushButton>(QStringLiteral("ButtonE_Info")));
        klick(w<QPushButton>(knopf));
        QVERIFY(sichtbar(panel));
        // The two bools add as ints: 1 + 0 or 0 + 1 passes; both panels shown (2) or neither (0)
        // fails.
        QCOMPARE(sichtbar(QStringLiteral("PanelE_Info")) + sichtbar(QStringLiteral("PanelE_Einstellungen")), 1);
        QCOMPARE(l_->text(QStringLiteral("LabelE_Infotext")), meldung);
    }

    // Switches to the version overview and closes the window. The clipboard is preset to "vorher",
    // so finding the converted address there afterwards proves the main window converted again.
    // After reopening, the settings panel and RadioGroup1_1 are back, so the earlier choice is not
    // kept.
    void schliessenUndWiederOeffnen() {
        oeffne();
        klick(w<QPushButton>(QStringLiteral("ButtonE_Info")));
        klick(w<QRadioButton>(QStringLiteral("RadioGroup1_0")));
        QVERIFY(sichtbar(QStringLiteral("GroupBox_EVersionsübersicht")));
        QVERIFY(!sichtbar(QStringLiteral("GroupBoxE_Allgemeines")));
        setzeZwischenablage(QStringLiteral("vorher"));
        klick(w<QPushButton>(QStringLiteral("ButtonE_Ende")));
        QVERIFY(l_->einst().isHidden());
        QVERIFY(QTest::qWaitForWindowActive(&l_->haupt()));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 554.0")); // the main window converted again
        oeffne();
        QVERIFY(sichtbar(QStringLiteral("PanelE_Einstellungen")));
        QVERIFY(w<QRadioButton>(QStringLiteral("RadioGroup1_1"))->isChecked());
        QVERIFY(!w(QStringLiteral("GroupBoxE_Allgemeines"))->isHidden());
    }

    // The version text must start and end with fixed headings and keep its headings newest first.
    // The memo must show it unchanged.
    void infoTexte() {
        const QStringList version = QString::fromUtf8(VersionsUebersicht).split(QLatin1Char('\n'));
        QCOMPARE(version.first(), QStringLiteral("V04.00.00.43     19.12.2020"));
        QStringList koepfe;
        for (const QString& z : version)
            if (z.startsWith(QLatin1Char('V'))) koepfe << z;
        QCOMPARE(koepfe.last(), QStringLiteral("V00.09.00.00     01.08.2013"));
        // The headings are compared as strings, character by character: "V04.00..." > "V00.09..."
        // because '4' > '0'. The check passes only while the version fields keep the same width.
        for (int i = 1; i < koepfe.size(); ++i)
            QVERIFY2(koepfe[i - 1] > koepfe[i], qPrintable(koepfe[i])); // newest first
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("Memo_Version"))->toPlainText(),
                 QString::fromUtf8(VersionsUebersicht));

        const QStringList info =
            w<QTextEdit>(QStringLiteral("Memo_Allgemeines"))->toPlainText().split(QLatin1Char('\n'));
        const QStringList pflicht = {
            QStringLiteral("Dieses Tool wurde speziell für den Service erstellt."),
            QStringLiteral("Es zeigt zur schnellen Fehlersuche das dazugehörige Bit im DB2 (PLC-Fehler)"),
            QStringLiteral("Bei der Sinumerik ONE kann auch eine symbolische Anzeige aktiviert werden."),
            QString(),
            QStringLiteral("INFO: Die Sinumerik ONE unterscheidet sich zur Zeit (V6.13) nur darin, "),
            QStringLiteral("das es 64 Userblöcke gibt. ( 32 Blöcke bei Sin 8x0D ) "),
            QString(),
            QStringLiteral("Auch bei Saferty zur Fehlersuche im DB18 verwendbar."),
            QString(),
            QStringLiteral("Ob es eine neue Version gibt, kann man unter Einstellungen erfahren und runterladen"),
        };
        // ab holds the index just after the last match, so each required line must come after the
        // one before it. Extra lines between them are allowed, and the empty QString entries match
        // blank lines.
        int ab = 0;
        for (const QString& zeile : pflicht) {
            const int i = info.indexOf(zeile, ab);
            QVERIFY2(i >= 0, qPrintable(zeile));
            ab = i + 1;
        }
        QCOMPARE(info.last(), QStringLiteral("Keine Gewährleistung das alles richtig angezeigt wird :-)"));
        QCOMPARE(w<QTextEdit>(QStringLiteral("Memo_Allgemeines"))->alignment(), Qt::AlignCenter);
    }

    // feld indexes the flags array built in the test: 0 is DB2_save, 1 is DB18_save, 2 is
    // Pos_save.
    void hakenSetzenFlags_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("feld");
        QTest::newRow("COM") << "CheckBox_Pfad_Fe" << 0;
        QTest::newRow("SPF") << "CheckBox_Pfad_Sf" << 1;
        QTest::newRow("Position") << "CheckBox_saveP" << 2;
    }
    void hakenSetzenFlags() {
        QFETCH(QString, box);
        QFETCH(int, feld);
        Einstellungen& e = l_->zustand.e;
        // Pointers into the shared settings let one row-driven check read whichever flag the row's
        // box drives.
        int* const flags[3] = {&e.DB2_save, &e.DB18_save, &e.Pos_save};
        oeffne();
        auto* c = w<QCheckBox>(box);
        QVERIFY(!c->isChecked());
        // The TabFocus bit must be clear, so Tab does not stop on these boxes.
        QCOMPARE(c->focusPolicy() & Qt::TabFocus, 0);
        klick(c);
        // The default ini has no save entries, so each flag starts at 0; one click sets it to 1
        // and the next brings it back to 0.
        QCOMPARE(*flags[feld], 1);
        klick(c);
        QCOMPARE(*flags[feld], 0);
    }

    // spf selects the stored path the row reads and the filter index it expects: 1 for COM, 2 for
    // SPF.
    void dateiWaehlen_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("spf");
        QTest::newRow("COM") << "SpeedButton4"
                             << "Label_Pfad_Fe" << false;
        QTest::newRow("SPF") << "SpeedButton5"
                             << "Label_Pfad_Sf" << true;
    }
    void dateiWaehlen() {
        QFETCH(QString, knopf);
        QFETCH(QString, label);
        QFETCH(bool, spf);
        // A reference is bound before the clicks, so each later check reads the value as it is at
        // that moment.
        std::string& pfad = spf ? l_->zustand.e.Pfad_Sf : l_->zustand.e.Pfad_Fe;
        oeffne();
        // Placeholder: the dialog starts in its folder where that exists (C:\ on
        // Windows), else in the home folder.
        l_->dienste.dateidialoge.setzeNaechsteDatei(QString());
        // The next file is empty, which the checks below treat as a cancelled dialog: the path
        // stays the placeholder.
        klick(w<QPushButton>(knopf));
#ifdef _WIN32
        QCOMPARE(l_->dienste.dateidialoge.letzterStartOrdner(), QStringLiteral("C:/"));
#else
        QCOMPARE(l_->dienste.dateidialoge.letzterStartOrdner(), QDir::homePath());
#endif
        QCOMPARE(l_->dienste.dateidialoge.letzterTitel(), QStringLiteral("Quabit to Bit Fehlertextdatei laden"));
        QCOMPARE(
            l_->dienste.dateidialoge.letzterFilter(),
            QStringLiteral("SIN COM-Dateien|*.COM|SIN SPF-Unterprogramme|*.SPF|Textdateien|*.TXT|TS-Alarmtexte|*.ts|"
                           "Alle Dateien|*.*"));
        // The index counts the filter pairs from 1: 1 is the COM pair, 2 is the SPF pair.
        QCOMPARE(l_->dienste.dateidialoge.letzterFilterIndex(), spf ? 2 : 1);
        QCOMPARE(pfad, std::string(spf ? "C:\\*.SPF" : "C:\\*.COM")); // cancelled: nothing changes
        QCOMPARE(l_->text(label), QString::fromStdString(pfad));

        // A short path under the test data folder: the label must show it whole.
        const QString kurz = daten() + QStringLiteral("ALARM.COM");
        l_->dienste.dateidialoge.setzeNaechsteDatei(kurz);
        klick(w<QPushButton>(knopf));
        QCOMPARE(QString::fromStdString(pfad), kurz);
        QCOMPARE(l_->text(label), kurz);

        // Next time the dialog starts in that file's folder; a long path is shortened on the label only.
        const QString lang =
            l_->ordner() +
            QStringLiteral("ein/sehr/langer/Ordnerpfad/mit/vielen/Ebenen/und/noch/mehr/Ebenen/DATEI.COM");
        // Guards the premise of the next checks: the path must be long enough to be shortened on
        // the label.
        QVERIFY(lang.size() > 75);
        l_->dienste.dateidialoge.setzeNaechsteDatei(lang);
        klick(w<QPushButton>(knopf));
        // The dialog now starts in the folder of the ALARM.COM chosen before, which is daten()
        // without its trailing separator.
        QCOMPARE(l_->dienste.dateidialoge.letzterStartOrdner(), daten().chopped(1));
        QCOMPARE(QString::fromStdString(pfad), lang);
        // The label keeps the first 10 and the last 61 characters, joined by "...", which is 74
        // characters in all. The stored path stays whole.
        QCOMPARE(l_->text(label), lang.left(10) + QStringLiteral("...") + lang.right(61));
        // Choosing a file must not set either keep-flag.
        QCOMPARE(l_->zustand.e.DB2_save + l_->zustand.e.DB18_save, 0); // flags untouched
    }

    // A path that Quabit.ini cannot hold: the file serves this run; the user
    // is told as soon as the path would be stored (keep-flag on when choosing,
    // or ticked later), and the close leaves the stored path alone.
    void unspeicherbarerPfad_data() {
        // Rows cover both file buttons, each with its keep-flag either set in the ini before
        // choosing or ticked after choosing.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("haken");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("hakenVorher");
        QTest::newRow("COM, Haken schon gesetzt") << "SpeedButton4"
                                                  << "CheckBox_Pfad_Fe"
                                                  << "DB2_Pfad" << true;
        QTest::newRow("COM, Haken danach") << "SpeedButton4"
                                           << "CheckBox_Pfad_Fe"
                                           << "DB2_Pfad" << false;
        QTest::newRow("SPF, Haken schon gesetzt") << "SpeedButton5"
                                                  << "CheckBox_Pfad_Sf"
                                                  << "DB18_Pfad" << true;
        QTest::newRow("SPF, Haken danach") << "SpeedButton5"
                                           << "CheckBox_Pfad_Sf"
                                           << "DB18_Pfad" << false;
    }
    void unspeicherbarerPfad() {
        QFETCH(QString, knopf);
        QFETCH(QString, haken);
        QFETCH(QString, schluessel);
        QFETCH(bool, hakenVorher);
        // The rows carry no SPF flag, so it is taken from the button name.
        const bool spf = knopf == QStringLiteral("SpeedButton5");
        // Replaces the run from init() with one whose ini sets both keep-flags as the row says and
        // stores the same old path for both files.
        delete l_;
        l_ = new Lauf;
        const QString alt = QStringLiteral("/alt/GESPEICHERT.DAT");
        l_->schreibeIni(ini(
            {QStringLiteral("DB2_save=") + QString::number(hakenVorher ? 1 : 0), QStringLiteral("DB2_Pfad=") + alt,
             QStringLiteral("DB18_save=") + QString::number(hakenVorher ? 1 : 0), QStringLiteral("DB18_Pfad=") + alt}));
        QVERIFY(l_->starte());
        // Reads and drops the start-up messages. The checks below rely on each meldungen() call
        // returning only the messages since the previous call.
        l_->meldungen();
        oeffne();
        // A file under the run folder whose path has non-ASCII letters; the box text below must
        // quote it exactly, with the \n\r separators.
        const QString fremd = l_->ordner() + QStringLiteral("\u0141\u00f3d\u017a/\u041f\u0443\u043b\u044c\u0442.COM");
        const QString box = QStringLiteral("Der Pfad\n\r") + fremd +
                            QStringLiteral("\n\renth\u00e4lt Zeichen, die Quabit.ini nicht speichern kann.\r"
                                           "Die Datei gilt nur bis zum Programmende.");
        l_->dienste.dateidialoge.setzeNaechsteDatei(fremd);
        klick(w<QPushButton>(knopf));
        // With the flag already set, the box comes at the moment of choosing; without it, nothing
        // is said yet.
        QCOMPARE(l_->meldungen(), hakenVorher ? QStringList{box} : QStringList{});
        const std::string& gewaehlt = spf ? l_->zustand.e.Pfad_Sf : l_->zustand.e.Pfad_Fe;
        // The path cannot be stored, yet it is still taken for this run.
        QCOMPARE(QString::fromStdString(gewaehlt), fremd); // used for this run
        QCOMPARE(l_->text(spf ? QStringLiteral("Label_Pfad_Sf") : QStringLiteral("Label_Pfad_Fe")),
                 QString::fromStdString(PfadKuerzen(fremd.toStdString())));
        // Ticking the box reports the path, clearing it is silent, and ticking it again reports
        // once more.
        if (!hakenVorher) {
            klick(w<QCheckBox>(haken));
            QCOMPARE(l_->meldungen(), QStringList{box});
            klick(w<QCheckBox>(haken)); // cleared: nothing to tell
            QCOMPARE(l_->meldungen(), QStringList{});
            klick(w<QCheckBox>(haken));
            QCOMPARE(l_->meldungen(), QStringList{box});
        }
        // A path the file can hold: no box.
        l_->dienste.dateidialoge.setzeNaechsteDatei(daten() + QStringLiteral("ALARM.COM"));
        klick(w<QPushButton>(knopf));
        QCOMPARE(l_->meldungen(), QStringList{});
        l_->dienste.dateidialoge.setzeNaechsteDatei(fremd);
        klick(w<QPushButton>(knopf));
        QCOMPARE(l_->meldungen(), QStringList{box});
        // Closing the main window writes the ini. The old path must survive, and the row's
        // keep-flag must read 1.
        QVERIFY(l_->haupt().close());
        QCOMPARE(l_->iniWert(schluessel), alt); // the stored path is kept
        QCOMPARE(l_->iniWert(spf ? QStringLiteral("DB18_save") : QStringLiteral("DB2_save")), QStringLiteral("1"));
    }

    // Each row names a release button, its label and the placeholder that both the label and the
    // stored path must fall back to.
    void dateiFreigeben_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("platzhalter");
        QTest::newRow("COM") << "SpeedButton3"
                             << "Label_Pfad_Fe"
                             << "C:\\*.COM";
        QTest::newRow("SPF") << "SpeedButton6"
                             << "Label_Pfad_Sf"
                             << "C:\\*.SPF";
    }
    void dateiFreigeben() {
        QFETCH(QString, knopf);
        QFETCH(QString, label);
        QFETCH(QString, platzhalter);
        // Both paths are set before opening, so the placeholder can only come from the release
        // click.
        l_->zustand.e.Pfad_Fe = "/irgendwo/ALARM.COM";
        l_->zustand.e.Pfad_Sf = "/irgendwo/SAVE.SPF";
        oeffne();
        klick(w<QPushButton>(knopf));
        QCOMPARE(l_->text(label), platzhalter);
        const std::string& pfad =
            knopf == QStringLiteral("SpeedButton3") ? l_->zustand.e.Pfad_Fe : l_->zustand.e.Pfad_Sf;
        QCOMPARE(QString::fromStdString(pfad), platzhalter);
    }

    // SpeedButton_FRG toggles the group's visibility and its enabled state together. Text typed
    // while the group is shown survives hiding it.
    void symbolgruppeUmschalten() {
        oeffne();
        auto* gruppe = w<QGroupBox>(QStringLiteral("GroupBoxE_Symb"));
        auto* frg = w<QPushButton>(QStringLiteral("SpeedButton_FRG"));
        QVERIFY(gruppe->isHidden());
        klick(frg);
        QVERIFY(gruppe->isVisible() && gruppe->isEnabled());
        w<QLineEdit>(QStringLiteral("Edit_Kanal"))->setText(QStringLiteral("KanalNeu"));
        klick(frg);
        QVERIFY(gruppe->isHidden() && !gruppe->isEnabled());
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_Kanal"))->text(), QStringLiteral("KanalNeu"));
    }

    // After saving, the ini holds KanalB while SymbolikONE still holds ChanA. Saving writes the
    // boxes to the file without changing the names the conversion uses.
    void symbolikLadenUndSpeichern() {
        oeffne();
        klick(w<QPushButton>(QStringLiteral("SpeedButton_FRG")));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_VSES"))->text(), QStringLiteral("FDD_RID_5C01xx"));
        // "speichern" writes the boxes; the conversion keeps the names it had.
        w<QLineEdit>(QStringLiteral("Edit_Kanal"))->setText(QStringLiteral("KanalB"));
        klick(w<QPushButton>(QStringLiteral("SpeedButton_ONEsave")));
        QCOMPARE(l_->iniWert(QStringLiteral("Kanal")), QStringLiteral("KanalB"));
        QCOMPARE(l_->zustand.e.SymbolikONE.Kanal, std::string("ChanA"));
        // "laden" takes the file's names, cut to 20 characters.
        l_->schreibeIni(ini({}, {QStringLiteral("Kanal=K_1234567890123456789012345")}));
        klick(w<QPushButton>(QStringLiteral("SpeedButton_ONEladen")));
        QCOMPARE(l_->zustand.e.SymbolikONE.Kanal, std::string("K_123456789012345678"));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_Kanal"))->text(), QStringLiteral("K_123456789012345678"));
        // Edit_DB has no entry in the rewritten ini, so the box shows the default.
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_DB"))->text(), QStringLiteral("LBP_AlarmMsgs")); // default
    }

    // Skipped when the process may write regardless of permissions. The folder's write permission
    // is given back right after the click, before any QCOMPARE can return early, so it is restored
    // whatever the checks find.
    void symbolikSpeichernSchreibgeschuetzt() {
        if (darfAllesSchreiben()) QSKIP("root may write anywhere");
        oeffne();
        klick(w<QPushButton>(QStringLiteral("SpeedButton_FRG")));
        w<QLineEdit>(QStringLiteral("Edit_Kanal"))->setText(QStringLiteral("KanalB"));
        QFile::setPermissions(l_->ordner() + QStringLiteral("Quabit.ini"), QFile::ReadOwner);
        QFile::setPermissions(l_->ordner(), QFile::ReadOwner | QFile::ExeOwner);
        klick(w<QPushButton>(QStringLiteral("SpeedButton_ONEsave")));
        QFile::setPermissions(l_->ordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(l_->meldungen(), QStringList{QStringLiteral("In ") + l_->ordner() +
                                              QStringLiteral("Quabit.ini kann nicht geschrieben werden")});
        QCOMPARE(w<QLineEdit>(QStringLiteral("Edit_Kanal"))->text(),
                 QStringLiteral("KanalB")); // the boxes keep their texts
        // The write failed, so Kanal is absent from the ini and reads as an empty string.
        QCOMPARE(l_->iniWert(QStringLiteral("Kanal")), QString());
    }

    // A path far longer than any the system can open (a hand-edited file) is
    // shown with its first 4096 characters and "…": the whole of it would
    // freeze the window for seconds when it opens.
    void startMitUnsinnigLangemPfad() {
        Lauf l;
        // One slash followed by 4 << 20 = 4,194,304 'x' characters.
        const QString riesig = QLatin1Char('/') + QString(4 << 20, QLatin1Char('x'));
        l.schreibeIni(ini({QStringLiteral("DB2_save=1"), QStringLiteral("DB2_Pfad=") + riesig}));
        QVERIFY(l.starte());
        // No file was found at that path, so the placeholder took its place and one message was
        // shown.
        QCOMPARE(l.zustand.e.Pfad_Fe, std::string("C:\\*.COM")); // the first lookup found no file
        const QStringList m = l.meldungen();
        QCOMPARE(m.size(), 1);
        // The message quotes only the first 260 characters of the path, followed by an ellipsis.
        QCOMPARE(m.first(), QStringLiteral("Die Datei \n\r") + riesig.left(260) +
                                QStringLiteral("\u2026\n\rist nicht mehr erreichbar"));
        // The label keeps 4096 characters plus the ellipsis, not the whole path.
        QCOMPARE(l.text(QStringLiteral("Label_Pfad_Fe")), riesig.left(4096) + QStringLiteral("\u2026"));
        // Measures how long the settings window takes to open and become active; it must take
        // under 3000 ms.
        QElapsedTimer uhr;
        uhr.start();
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        QVERIFY2(uhr.elapsed() < 3000, qPrintable(QString::number(uhr.elapsed())));
    }

    // With DB2_save=1 the stored path is read. With 2 the box is still ticked and the flag becomes
    // 1, but the label keeps the placeholder.
    void startLiestInDieSteuerelemente_data() {
        QTest::addColumn<QString>("db2Save");
        QTest::addColumn<bool>("pfadGelesen");
        QTest::newRow("1: Pfad gelesen") << "1" << true;
        QTest::newRow("2: Haken, aber Platzhalter") << "2" << false;
    }
    void startLiestInDieSteuerelemente() {
        QFETCH(QString, db2Save);
        QFETCH(bool, pfadGelesen);
        Lauf l;
        const QString lang =
            QStringLiteral("/ein/sehr/langer/Ordnerpfad/mit/vielen/Ebenen/und/noch/mehr/Ebenen/bis/zur/DATEI.COM");
        l.schreibeIni(ini({QStringLiteral("DB2_save=") + db2Save, QStringLiteral("DB2_Pfad=") + lang},
                          {QStringLiteral("User=Benutzer")}));
        QVERIFY(l.starte());
        l.meldungen();
        QVERIFY(l.w<QCheckBox>(QStringLiteral("CheckBox_Pfad_Fe"))->isChecked());
        // Both rows must end with DB2_save == 1 in the shared state, including the row whose ini
        // says 2.
        QCOMPARE(l.zustand.e.DB2_save, 1);
        QVERIFY(!l.w<QCheckBox>(QStringLiteral("CheckBox_Pfad_Sf"))->isChecked());
        // At start a read path is shown whole on the label, even though it is longer than the
        // paths shortened when a file is chosen.
        QCOMPARE(l.text(QStringLiteral("Label_Pfad_Fe")), pfadGelesen ? lang : QStringLiteral("C:\\*.COM")); // whole
        QCOMPARE(l.text(QStringLiteral("Label_Pfad_Sf")), QStringLiteral("C:\\*.SPF"));
        // User from the [DB2] section is filled into Edit_User.
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_User"))->text(), QStringLiteral("Benutzer"));
    }
};

QUABIT_QT_TEST_MAIN(EinstellungsfensterTest)
#include "EinstellungsfensterTest.moc"
