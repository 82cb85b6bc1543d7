// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The program on a real X server, with its real message boxes and file
// dialogs: a box that the test mode would only record must be shown and
// answered, activations come from the server, keys are typed with xdotool.
// Without DISPLAY the test is skipped (tools/test.sh starts an Xvfb).
#include "Testumgebung.h"

#include "cli/Befehle.h"
#include "quabit/fenster/Unit_Alarmliste.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <sstream>

using namespace quabit;
using namespace quabit::test;

namespace {

QStringList ini(const QString& posX = QStringLiteral("300")) {
    return {QStringLiteral("[Fenster]"),      QStringLiteral("Pos_x     =") + posX,
            QStringLiteral("Pos_y     =200"), QStringLiteral("Pos_save  =0"),
            QStringLiteral("SIN_Art   =0"),   QStringLiteral("[Quabit]"),
            QStringLiteral("DB2_save  =0"),   QStringLiteral("DB2_Pfad  =C:\\*.com"),
            QStringLiteral("DB18_save =0"),   QStringLiteral("DB18_Pfad =C:\\*.spf")};
}

// Answers the real modal windows as a user would, once each is shown and
// active: a message box with its first button, a file dialog through a
// given step that looks at it and then closes it.
class Beantworter : public QObject {
public:
    explicit Beantworter(std::function<void(QFileDialog&)> dateiDialog = {}) : dateiDialog_(std::move(dateiDialog)) {
        connect(&takt_, &QTimer::timeout, this, &Beantworter::schau);
        takt_.start(50);
    }
    QStringList texte; // of the boxes answered, in order
    int dateiDialoge = 0;

private:
    void schau() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texte << box->text();
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dateiDialog_) {
            takt_.stop(); // the step waits inside the dialog's own loop
            ++dateiDialoge;
            dateiDialog_(*dialog);
            if (dialog->isVisible()) dialog->reject();
            takt_.start();
        }
    }
    std::function<void(QFileDialog&)> dateiDialog_;
    QTimer takt_;
};

// Real key presses through the X server into whatever window has the focus.
bool tippe(const QStringList& argumente) {
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) return false;
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    // The keys arrive as events: keep the loop running while xdotool sends them.
    return QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000) && p.exitCode() == 0;
}
bool tippeText(const QString& text) {
    return tippe({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}
bool tippeNummer(const QString& nummer) {
    return tippe({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), nummer}) &&
           tippe({QStringLiteral("key"), QStringLiteral("Return")});
}

// Names the list of a file dialog shows in its folder (the model fills it on another thread).
QStringList gezeigteNamen(QFileDialog& dialog) {
    QStringList namen;
    if (auto* liste = dialog.findChild<QListView*>(QStringLiteral("listView"))) {
        const QModelIndex wurzel = liste->rootIndex();
        for (int i = 0; i < liste->model()->rowCount(wurzel); ++i)
            namen << liste->model()->index(i, 0, wurzel).data().toString();
    }
    namen.sort();
    return namen;
}

// Notes what a file dialog shows: its German texts, then the names of the
// folder with the first filter, with the "all files" one (the last) and with
// the one before it, chosen by the user.
struct DialogBlick {
    QString suchenIn, abbrechen;
    QStringList filter;
    QStringList namenErsterFilter, namenAlle, namenVorletzterFilter;
    void operator()(QFileDialog& d) {
        if (auto* l = d.findChild<QLabel*>(QStringLiteral("lookInLabel"))) suchenIn = l->text();
        if (auto* k = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
            if (QPushButton* b = k->button(QDialogButtonBox::Cancel)) abbrechen = b->text();
        auto* typen = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!typen) return;
        for (int i = 0; i < typen->count(); ++i)
            filter << typen->itemText(i);
        QTest::qWait(300);
        (void)QTest::qWaitFor([&] { return !gezeigteNamen(d).isEmpty(); }, 3000);
        namenErsterFilter = gezeigteNamen(d);
        // Chosen with the keyboard as a user does: the list opens, End, Enter.
        typen->setFocus();
        QTest::keyClick(typen, Qt::Key_End);
        (void)QTest::qWaitFor([&] { return gezeigteNamen(d).size() > namenErsterFilter.size(); }, 3000);
        namenAlle = gezeigteNamen(d);
        QTest::keyClick(typen, Qt::Key_Up);
        (void)QTest::qWaitFor([&] { return gezeigteNamen(d) != namenAlle; }, 3000);
        namenVorletzterFilter = gezeigteNamen(d);
    }
};

} // namespace

class XAnzeigeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A write refused at close: the real error box is shown and answered
    // before the program ends; the program then ends with exit code 0.
    void schreibfehlerBeimSchliessen() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        l.zeigeEchteDialoge();
        const QString pfad = l.ordner() + QStringLiteral("Quabit.ini");
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir().mkdir(pfad)); // a folder in its place: no user may write there
        beendeMitHauptfenster(l.fenster);
        Beantworter antwort;
        QStringList beimEnde;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { beimEnde = antwort.texte; });
        QTimer notbremse; // only so that a broken close cannot hang the test
        connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        notbremse.start(30000);
        QTimer::singleShot(0, this, [&] { klick(l.w<QPushButton>(QStringLiteral("BitBtn_Exit"))); });
        QCOMPARE(QApplication::exec(), 0);
        const QStringList erwartet{QStringLiteral("In ") + pfad + QStringLiteral(" kann nicht geschrieben werden")};
        QCOMPARE(beimEnde, erwartet);
        QCOMPARE(antwort.texte, erwartet);
        QVERIFY(!l.haupt().isVisible());
    }

    // A broken settings file: the real box at the first activation, then a
    // layout in force, and typed numbers are converted with it.
    void lesefehlerBeimStart() {
        Lauf l;
        l.schreibeIni(ini(QStringLiteral("250px")));
        l.zeigeEchteDialoge();
        Beantworter antwort;
        l.erzeuge();
        l.haupt().show();
        l.haupt().activateWindow();
        QTRY_COMPARE(antwort.texte, QStringList{QStringLiteral("'250px' ist kein gültiger Integerwert")});
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 554.0"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 554.0"));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_1"))->isChecked());
        // The splash goes. Should the main window be activated anew by that, it
        // reads again and reports again; either way it ends up active.
        l.ticks(10);
        QTest::qWait(300);
        QTRY_VERIFY(QApplication::activeWindow() == &l.haupt() && !QApplication::activeModalWidget());
        const qsizetype boxen = antwort.texte.size();
        if (!tippeNummer(QStringLiteral("510102"))) QSKIP("xdotool fehlt");
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(l.text(QStringLiteral("Label_Fehler")), QStringLiteral(" "));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(antwort.texte.size(), boxen);
        QVERIFY(!l.zustand.shell.StartErledigt);
    }

    // Activations from the X server put the focus into the number field with
    // its text selected: typed digits replace the number, at start and after
    // the settings window.
    void fokusBeimTippen() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        auto* nr = l.w<QLineEdit>(QStringLiteral("Edit_Nr"));
        QTRY_COMPARE(QApplication::focusWidget(), nr);
        if (!tippeNummer(QStringLiteral("510102"))) QSKIP("xdotool fehlt");
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 2.2"));

        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        klick(l.w<QPushButton>(QStringLiteral("ButtonE_Ende")));
        QVERIFY(QTest::qWaitForWindowActive(&l.haupt()));
        QTRY_COMPARE(QApplication::focusWidget(), nr);
        QVERIFY(tippeNummer(QStringLiteral("700000")));
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 180.0"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 180.0"));
        QVERIFY(l.w<QRadioButton>(QStringLiteral("RadioGroup_0"))->isChecked());
    }

    // The real open dialog of the settings window: Qt's texts in German,
    // "Alle Dateien (*.*)" shows also the names without a dot, and
    // "TS-Alarmtexte (*.ts)" the TS files, whichever case their names have.
    void dateiDialog() {
        Lauf l;
        l.schreibeIni(ini());
        QVERIFY(l.starte());
        const QString ordner = l.ordner() + QStringLiteral("Maschine/");
        QVERIFY(QDir().mkpath(ordner));
        for (const char* name : {"ALARM.COM", "LIESMICH", "notiz.txt", "alarme_de.ts", "ALARME_RU.TS"}) {
            QFile f(ordner + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        l.zustand.e.Pfad_Fe = QString(ordner + QStringLiteral("ALARM.COM")).toStdString();
        l.zeigeEchteDialoge();
        klick(l.w<QPushButton>(QStringLiteral("Button_Einst")));
        QVERIFY(QTest::qWaitForWindowActive(&l.einst()));
        DialogBlick blick;
        Beantworter antwort([&](QFileDialog& d) { blick(d); });
        klick(l.w<QWidget>(QStringLiteral("SpeedButton4")));
        QCOMPARE(antwort.dateiDialoge, 1);
        QCOMPARE(blick.suchenIn, QStringLiteral("Suchen in:"));
        QCOMPARE(blick.abbrechen, QStringLiteral("Abbrechen"));
        QCOMPARE(blick.filter,
                 (QStringList{QStringLiteral("SIN COM-Dateien (*.COM)"),
                              QStringLiteral("SIN SPF-Unterprogramme (*.SPF)"), QStringLiteral("Textdateien (*.TXT)"),
                              QStringLiteral("TS-Alarmtexte (*.ts)"), QStringLiteral("Alle Dateien (*.*)")}));
        QCOMPARE(blick.namenErsterFilter, QStringList{QStringLiteral("ALARM.COM")});
        QCOMPARE(blick.namenAlle,
                 (QStringList{QStringLiteral("ALARM.COM"), QStringLiteral("ALARME_RU.TS"), QStringLiteral("LIESMICH"),
                              QStringLiteral("alarme_de.ts"), QStringLiteral("notiz.txt")}));
        QCOMPARE(blick.namenVorletzterFilter,
                 (QStringList{QStringLiteral("ALARME_RU.TS"), QStringLiteral("alarme_de.ts")}));
        QCOMPARE(QString::fromStdString(l.zustand.e.Pfad_Fe), ordner + QStringLiteral("ALARM.COM")); // cancelled
    }

    // The alarm list through the X server: F3 and the real context menu of a
    // right click open the real window, typed keys filter it, Enter takes the
    // row into the main window, Escape closes it; "Als CSV speichern …" in the
    // real save dialog, the path typed into it, writes quabit-cli's CSV.
    void alarmliste() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) QSKIP("xdotool fehlt");
        Lauf l;
        const QString alarme = daten() + QStringLiteral("ALARM.COM");
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=100"), QStringLiteral("Pos_y=60"),
                       QStringLiteral("SIN_Art=1"), QStringLiteral("[Quabit]"), QStringLiteral("DB2_save=1"),
                       QStringLiteral("DB2_Pfad=") + alarme});
        QVERIFY(l.starte());
        QTRY_COMPARE(QApplication::focusWidget(), l.w<QLineEdit>(QStringLiteral("Edit_Nr")));
        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("F3")}));
        QTRY_VERIFY(l.haupt().alarmliste() && l.haupt().alarmliste()->isActiveWindow());
        TFormL& liste = *l.haupt().alarmliste();
        QTRY_VERIFY(liste.geladen());
        QCOMPARE(liste.modell().rowCount(), 3);
        // Below the main window, both in sight.
        QVERIFY(liste.frameGeometry().top() >= l.haupt().frameGeometry().bottom());

        QVERIFY(tippeText(QStringLiteral("db2.dbx 312.2")));
        QTRY_COMPARE(liste.modell().rowCount(), 1);
        QTRY_COMPARE(liste.modell().index(0, 0).data().toString(), QStringLiteral("510102"));
        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(l.text(QStringLiteral("Label_DB2")), QStringLiteral("DB2.DBX 312.2"));
        QCOMPARE(l.w<QLineEdit>(QStringLiteral("Edit_Nr"))->text(), QStringLiteral("510102"));
        QCOMPARE(zwischenablage(), QStringLiteral("DB2.DBX 312.2"));

        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!liste.isVisible());
        QTRY_VERIFY(l.haupt().isActiveWindow());

        // A right click on the result's label: the real menu runs its own
        // loop inside the click; keys typed through the server answer it.
        QString eintrag;
        QTimer menueWache;
        connect(&menueWache, &QTimer::timeout, [&] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue || !menue->isVisible()) return;
            menueWache.stop();
            eintrag = menue->actions().value(0)->text();
            QTest::qWait(200); // the menu has the keyboard
            tippe({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Return")});
        });
        menueWache.start(50);
        auto* db2 = l.w<QLabel>(QStringLiteral("Label_DB2"));
        const QPoint p = db2->mapToGlobal(QPoint(db2->width() / 2, db2->height() / 2));
        QVERIFY(tippe({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                       QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_COMPARE(eintrag, QStringLiteral("Alarmliste \u2026"));
        QTRY_VERIFY(liste.isVisible() && liste.isActiveWindow());
        QTRY_VERIFY(liste.geladen());
        QCOMPARE(liste.modell().rowCount(), 1); // the filter as it was

        // The CSV through the real dialog: the path typed over the name offered.
        l.zeigeEchteDialoge();
        const QString ziel = l.ordner() + QStringLiteral("Liste der Maschine.csv");
        QString angeboten;
        Beantworter antwort([&](QFileDialog& d) {
            if (auto* feld = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) angeboten = feld->text();
            tippe({QStringLiteral("key"), QStringLiteral("ctrl+a")});
            tippeText(ziel);
            tippe({QStringLiteral("key"), QStringLiteral("Return")});
            (void)QTest::qWaitFor([&] { return !d.isVisible(); }, 5000);
        });
        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("alt+c")}));
        QTRY_COMPARE(antwort.dateiDialoge, 1);
        QTRY_VERIFY(QFile::exists(ziel));
        QCOMPARE(angeboten, QStringLiteral("Alarmliste.csv"));
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        std::istringstream ein;
        std::ostringstream aus, fehler;
        QCOMPARE(cli::lauf({"liste", "--csv", alarme.toStdString()}, ein, aus, fehler), cli::ExitErgebnis);
        QCOMPARE(f.readAll(), QByteArray::fromStdString(aus.str()));
        QVERIFY(antwort.texte.isEmpty());
    }

    // Several numbers typed into the list's filter through the X server, the
    // rows picked with Shift and the arrow keys, Ctrl+C: another program
    // (xclip) reads the rows from the X clipboard. Alt+V puts the history
    // into the filter.
    void alarmlisteKopieren() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
            QSKIP("xdotool oder xclip fehlt");
        Lauf l;
        l.schreibeIni({QStringLiteral("[Fenster]"), QStringLiteral("Pos_x=100"), QStringLiteral("Pos_y=60"),
                       QStringLiteral("SIN_Art=1"), QStringLiteral("[Quabit]"), QStringLiteral("DB2_save=1"),
                       QStringLiteral("DB2_Pfad=") + daten() + QStringLiteral("ALARM.COM")});
        QVERIFY(l.starte());
        QTRY_COMPARE(QApplication::focusWidget(), l.w<QLineEdit>(QStringLiteral("Edit_Nr")));
        l.zustand.e.verlauf = {{"700100", 1}, {"510102", 1}};
        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("F3")}));
        QTRY_VERIFY(l.haupt().alarmliste() && l.haupt().alarmliste()->isActiveWindow());
        TFormL& liste = *l.haupt().alarmliste();
        QTRY_VERIFY(liste.geladen());
        QVERIFY(tippeText(QStringLiteral("700000, 700001; 510102")));
        QTRY_COMPARE(liste.modell().index(1, 0).data().toString(), QStringLiteral("700001"));
        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("shift+Down"),
                       QStringLiteral("shift+Down"), QStringLiteral("ctrl+c")}));
        const QString erwartet =
            QStringLiteral("700000\tDB2.DBX 554.0\tUserbereich 0 - Art : Fehler - ohne Reaktion\tNot-Halt betätigt - "
                           "Schutztür offen\n700001\tDB2.DBX 554.1\tUserbereich 0 - Art : Fehler - ohne Reaktion\t\n"
                           "510102\tDB2.DBX 312.2\tKanal 1 - Art : Fehler - Reaktion : Vorschub- und Einlesesperre "
                           "\tKanal 1 Vorschub gesperrt\n");
        // The program owns the selection and answers xclip's request from its event loop.
        QString gelesen;
        const auto lies = [&gelesen] {
            QProcess xclip;
            xclip.start(QStringLiteral("xclip"),
                        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
            (void)QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 5000);
            gelesen = QString::fromUtf8(xclip.readAllStandardOutput());
            return gelesen;
        };
        QTRY_COMPARE_WITH_TIMEOUT(lies(), erwartet, 10000);

        QVERIFY(tippe({QStringLiteral("key"), QStringLiteral("alt+v")}));
        QTRY_COMPARE(liste.modell().rowCount(), 2);
        QCOMPARE(liste.modell().index(0, 0).data().toString(), QStringLiteral("700100"));
        QCOMPARE(liste.modell().index(1, 0).data().toString(), QStringLiteral("510102"));
    }

    // The save dialog of the update download: "alle Dateien (*.*)" the same way.
    void speicherDialog() {
        QTemporaryDir tmp;
        const QString ordner = tmp.path() + QLatin1Char('/');
        for (const char* name : {"Quabit.zip", "LIESMICH"}) {
            QFile f(ordner + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        gui::Dateidialoge dialoge; // the real one, as the program makes it
        DialogBlick blick;
        Beantworter antwort([&](QFileDialog& d) { blick(d); });
        const QString gewaehlt =
            dialoge.speichereDatei(nullptr, QStringLiteral("Quabit"), ordner + QStringLiteral("Quabit"),
                                   QStringLiteral("ZIP-Dateien|*.zip|alle Dateien|*.*"), QStringLiteral("zip"));
        QVERIFY(gewaehlt.isEmpty());
        QCOMPARE(antwort.dateiDialoge, 1);
        QCOMPARE(blick.suchenIn, QStringLiteral("Suchen in:"));
        QCOMPARE(blick.filter,
                 (QStringList{QStringLiteral("ZIP-Dateien (*.zip)"), QStringLiteral("alle Dateien (*.*)")}));
        QCOMPARE(blick.namenErsterFilter, QStringList{QStringLiteral("Quabit.zip")});
        QCOMPARE(blick.namenAlle, (QStringList{QStringLiteral("LIESMICH"), QStringLiteral("Quabit.zip")}));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("XAnzeigeTest: kein X-Server (DISPLAY ist leer), übersprungen");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    quabit::test::eigeneQtEinstellungen();
    quabit::gui::Anwendung app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    XAnzeigeTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "XAnzeigeTest.moc"
