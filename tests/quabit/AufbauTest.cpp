// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The forms as designed: every named control with its caption, hint and place.
#include "Testumgebung.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

using namespace quabit;
using namespace quabit::test;

// Every slot shares one started application, created in initTestCase and deleted in
// cleanupTestCase. Qt Test runs private slots in the order they are declared, so
// minimierenUndSchliessen has to stay last: it closes the main window that the slots before it
// inspect.
class AufbauTest : public QObject {
    Q_OBJECT
    Lauf* l_ = nullptr;

private Q_SLOTS:
    void initTestCase() {
        // A single Lauf serves all slots. A change one slot makes to a control is therefore still
        // there when the next slot runs.
        l_ = new Lauf;
        // If initTestCase fails, Qt Test skips the remaining test functions. A failed start
        // therefore ends the run here instead of producing one failure per row.
        QVERIFY(l_->starte());
        // meldungen hands over what was reported so far and clears it, so start-up reports do not
        // reach later checks. Nothing is asserted about them here.
        l_->meldungen();
    }
    // This runs after the last slot, so the shared instance outlives the closing test that comes
    // before it.
    void cleanupTestCase() { delete l_; }

    void steuerelemente_data() {
        // Each row gives an object name and the exact expected caption, tooltip and geometry
        // relative to the parent. A null QRect turns the geometry check off for that row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hinweis");
        QTest::addColumn<QRect>("platz"); // empty: place not fixed by the design
        // Main window.
        QTest::newRow("Button_Einst") << "Button_Einst"
                                      << "Einstellungen"
                                      << "hier geht es zu den Einstellungen" << QRect(5, 8, 100, 25);
        QTest::newRow("Button_Hilfe") << "Button_Hilfe"
                                      << "Hilfe"
                                      << "Bedienungsanleitung" << QRect(5, 39, 99, 25);
        QTest::newRow("Button1") << "Button1"
                                 << "minimieren"
                                 << "ab in die Taskleiste" << QRect(5, 111, 99, 25);
        // The ampersand is part of the expected text because QAbstractButton::text returns the
        // caption together with its mnemonic marker.
        QTest::newRow("BitBtn_Exit") << "BitBtn_Exit"
                                     << "&Schließen"
                                     << "dann bis zum nächsten Fehler" << QRect(3, 151, 100, 30);
        // For a line edit the compared text is the field's content after the start, not a caption.
        QTest::newRow("Edit_Nr") << "Edit_Nr"
                                 << "700000"
                                 << "Eingabe der Fehlernummer" << QRect(7, 7, 153, 38);
        QTest::newRow("BitBtn_Bit") << "BitBtn_Bit"
                                    << "zeige Bit"
                                    << "Anzeige Bitnummer und NC-Reaktion" << QRect(168, 7, 97, 38);
        // This is the same address the layout-1 table in AnzeigeTest gives for 700000.
        QTest::newRow("Label_DB2") << "Label_DB2"
                                   << "DB2.DBX 554.0"
                                   << "Das Ergebniss wird auch in die Zwischenablage kopiert" << QRect();
        QTest::newRow("Label_DB18") << "Label_DB18"
                                    << "DB18.DBX"
                                    << "Das Ergebniss wird auch in die Zwischenablage kopiert" << QRect();
        QTest::newRow("Label_Name") << "Label_Name"
                                    << "Quabit - vom Fehler zum Bit"
                                    << "" << QRect();
        QTest::newRow("Label_DB18Sym") << "Label_DB18Sym"
                                       << "  in den Zwischenspeicher"
                                       << "" << QRect();
        QTest::newRow("Label_SText") << "Label_SText"
                                     << "keine Textdatei angewählt"
                                     << "" << QRect();
        // Comparisons are exact, so the trailing blank in "SIN ONE " must be present.
        QTest::newRow("RadioGroup_2") << "RadioGroup_2"
                                      << "SIN ONE "
                                      << "" << QRect();
        // Settings window.
        QTest::newRow("ButtonE_Info") << "ButtonE_Info"
                                      << "Info"
                                      << "" << QRect(14, 48, 120, 30);
        QTest::newRow("ButtonE_Einstellungen") << "ButtonE_Einstellungen"
                                               << "Einstellungen"
                                               << "" << QRect(14, 84, 120, 30);
        // The object name itself contains "ü". It has to match exactly, so renaming the control to
        // plain ASCII would fail this row.
        QTest::newRow("Button_Vprüfen") << "Button_Vprüfen"
                                        << "prüfe neue Version"
                                        << "" << QRect(14, 198, 120, 30);
        QTest::newRow("Button_Vsave") << "Button_Vsave"
                                      << "Version speichern"
                                      << "" << QRect(14, 234, 120, 30);
        QTest::newRow("Button_HP") << "Button_HP"
                                   << "Homepage"
                                   << "" << QRect(14, 286, 120, 30);
        QTest::newRow("ButtonE_Ende") << "ButtonE_Ende"
                                      << "schliessen"
                                      << "" << QRect(14, 354, 120, 30);
        // A check box is a QAbstractButton, so its text comes through the first branch below. The
        // leading and trailing blanks count.
        QTest::newRow("CheckBox_Pfad_Fe") << "CheckBox_Pfad_Fe"
                                          << "  Laden der letzten Datei  *.COM beim Start "
                                          << "" << QRect();
        QTest::newRow("SpeedButton4") << "SpeedButton4"
                                      << "Datei laden"
                                      << "Fehler und Meldungsdatei laden" << QRect(300, 71, 113, 22);
        QTest::newRow("SpeedButton3") << "SpeedButton3"
                                      << "Datenzeiger löschen"
                                      << "Dateizeiger löschen" << QRect(450, 71, 113, 22);
        QTest::newRow("CheckBox_Pfad_Sf") << "CheckBox_Pfad_Sf"
                                          << "  Laden der letzten Safe.spf beim Start "
                                          << "" << QRect();
        QTest::newRow("SpeedButton5") << "SpeedButton5"
                                      << "Datei laden"
                                      << "Safe.spf Datei laden" << QRect(300, 118, 113, 22);
        QTest::newRow("SpeedButton6") << "SpeedButton6"
                                      << "Datenzeiger löschen"
                                      << "Dateizeiger löschen" << QRect(450, 118, 113, 22);
        // This is the placeholder path shown when no file is chosen. The panel tests expect
        // Pfad_Fe to fall back to the same placeholder.
        QTest::newRow("Label_Pfad_Fe") << "Label_Pfad_Fe"
                                       << "C:\\*.COM"
                                       << "" << QRect(130, 100, 500, 16);
        QTest::newRow("Label_Pfad_Sf") << "Label_Pfad_Sf"
                                       << "C:\\*.SPF"
                                       << "" << QRect(130, 153, 500, 16);
        QTest::newRow("SpeedButton_FRG") << "SpeedButton_FRG"
                                         << "Symbolik SIN ONE ändern"
                                         << "Freigabe Symbolik ändern" << QRect(8, 173, 148, 22);
        QTest::newRow("CheckBox_saveP") << "CheckBox_saveP"
                                        << " Fensterposition nach beenden speichern"
                                        << "" << QRect();
        QTest::newRow("Edit_DB") << "Edit_DB"
                                 << "LBP_AlarmMsgs"
                                 << "Symbolik DB" << QRect(40, 22, 110, 19);
        // The hint ends in a blank, and this row requires it.
        QTest::newRow("Edit_AchsVS") << "Edit_AchsVS"
                                     << "AAFdStop60AAxx"
                                     << "Symbolik für Vorschub-Halt Achse " << QRect(400, 125, 110, 19);
        QTest::newRow("Edit_UserFe") << "Edit_UserFe"
                                     << "A70UUxx"
                                     << "Symbolik für Userfehler-/Meldungen" << QRect(530, 100, 110, 19);
        QTest::newRow("SpeedButton_ONEladen") << "SpeedButton_ONEladen"
                                              << "laden"
                                              << "Symbolik neu laden" << QRect(15, 130, 60, 22);
        QTest::newRow("SpeedButton_ONEsave") << "SpeedButton_ONEsave"
                                             << "speichern"
                                             << "Symbolik speichern" << QRect(140, 130, 60, 22);
        QTest::newRow("Label24") << "Label24"
                                 << "Symbolik"
                                 << "" << QRect(75, 131, 65, 20);
        QTest::newRow("LabelEE_oben") << "LabelEE_oben"
                                      << "Einstellungen"
                                      << "" << QRect();
        QTest::newRow("LabelEI_oben") << "LabelEI_oben"
                                      << "Info"
                                      << "" << QRect();
    }
    void steuerelemente() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hinweis);
        QFETCH(QRect, platz);
        QWidget* w = l_->w(name);
        // If no widget is found, the row stops here with the object name as its message, before
        // the widget is used below.
        QVERIFY2(w, qPrintable(name));
        QString ist;
        // QAbstractButton covers push, radio and check buttons. A widget of any type not tested
        // here leaves ist empty, so its row passes only if the expected text is empty too.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            ist = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            ist = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            ist = e->text();
        QCOMPARE(ist, text);
        // The tooltip is compared even when the expected one is empty, so an unexpected hint also
        // fails the row.
        QCOMPARE(w->toolTip(), hinweis);
        if (!platz.isNull()) QCOMPARE(w->geometry(), platz);
    }

    void fensterUndBild() {
        // The main window is measured with frameGeometry, which includes its frame. The settings
        // window and the splash image are frameless, so their plain size is checked instead.
        QCOMPARE(l_->haupt().frameGeometry().size(), QSize(820, 340));
        QCOMPARE(l_->einst().size(), QSize(800, 500));
        QVERIFY(l_->einst().windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(l_->anlaufbild().windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(l_->anlaufbild().size(), QSize(470, 320));
        auto* bild = l_->w<QLabel>(QStringLiteral("Image_Anlauf"));
        // A null pixmap means no image was loaded into the label.
        QVERIFY(bild && !bild->pixmap().isNull());
        // The image fills the whole 470×320 splash window.
        QCOMPARE(bild->pixmap().size(), QSize(470, 320));
        QVERIFY(!l_->haupt().windowIcon().isNull());
        // A fixed dialog frame: no system menu, no title-bar buttons, no caption text.
        const Qt::WindowFlags art = l_->haupt().windowFlags();
        // testFlags passes only if all three flags are set.
        QVERIFY(art.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint));
        // Any one of these flags being set fails the check.
        QVERIFY(!(art & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
        // trimmed() lets a title made only of blanks count as empty.
        QVERIFY(l_->haupt().windowTitle().trimmed().isEmpty());
        // QFont::pixelSize returns -1 for a font set in points. Both fonts must therefore be set
        // in pixels for these comparisons to hold.
        QCOMPARE(l_->w(QStringLiteral("Edit_Nr"))->font().pixelSize(), 27);
        QCOMPARE(l_->w(QStringLiteral("Label_Name"))->font().pixelSize(), 33);
        // isVisibleTo is judged relative to the main window, so the result does not depend on
        // whether that window is currently shown.
        QVERIFY(!l_->w(QStringLiteral("Edit_ZSP"))->isVisibleTo(&l_->haupt()));
    }

    // Run last: the window goes.
    void minimierenUndSchliessen() {
        klick(l_->w(QStringLiteral("Button1")));
        // Clicking "minimieren" must minimize the window itself, not only hide it.
        QVERIFY(l_->haupt().isMinimized());
        // The window is restored before the exit click.
        l_->haupt().showNormal();
        bool beendet = false;
        // The flag is captured by reference and checked right after the click. The signal
        // therefore has to be emitted during the click itself, not later from the event loop.
        connect(&l_->haupt(), &TForm1::geschlossen, this, [&] { beendet = true; });
        klick(l_->w(QStringLiteral("BitBtn_Exit")));
        QVERIFY(beendet);
        QVERIFY(!l_->haupt().isVisible());
        // After closing, the stored Pos_save entry is expected to be "0".
        QCOMPARE(l_->iniWert(QStringLiteral("Pos_save")), QStringLiteral("0"));
    }
};

// Because the Q_OBJECT class is defined in this .cpp file, the moc output is included after it on
// the line below.
QUABIT_QT_TEST_MAIN(AufbauTest)
#include "AufbauTest.moc"
