// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Takes the pictures of the real windows for the manual and the README:
// offscreen, with the example files of docs/Beispiel and a fixed clock text,
// so every build draws the same pictures.
//
//   quabit_bildschirmfotos ZIELORDNER BEISPIELORDNER
//
// A control that is missing by name ends the run with exit code 1 and its name,
// so a renamed control breaks the manual's build instead of its pictures.
#include "gui/Anwendung.h"
#include "quabit/Dienste.h"
#include "quabit/Programm.h"
#include "quabit/fenster/Anlauf.h"
#include "quabit/fenster/Unit_Alarmliste.h"
#include "quabit/fenster/Unit_Einstellungen.h"
#include "quabit/fenster/Unit_Quabit.h"
#include "quabit_lite/Quabit_Unit.h"
#include "settings/Einstellungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

QString zielOrdner;

[[noreturn]] void abbruch(const QString& text) {
    std::fprintf(stderr, "quabit_bildschirmfotos: %s\n", text.toLocal8Bit().constData());
    std::exit(1);
}

template <class T> T* such(QWidget* fenster, const char* name) {
    T* t = fenster->findChild<T*>(QString::fromUtf8(name));
    if (!t) abbruch(QStringLiteral("Steuerelement fehlt: ") + QString::fromUtf8(name));
    return t;
}

void ruhe(int ms = 30) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

template <class F> void warte(F bedingung, const char* was) {
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > 10000) abbruch(QStringLiteral("wartet vergeblich auf: ") + QString::fromUtf8(was));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

void foto(QWidget* w, const char* datei) {
    ruhe();
    const QString pfad = zielOrdner + QString::fromUtf8(datei);
    if (!w->grab().toImage().save(pfad)) abbruch(QStringLiteral("kann nicht schreiben: ") + pfad);
}

void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        abbruch(QStringLiteral("kann nicht schreiben: ") + pfad);
}

// The clock would change every picture; the status bar shows a fixed time instead.
void festeUhr(QWidget* haupt) {
    such<QLabel>(haupt, "StatusBar1_Panel4")->setText(QStringLiteral("28.10.2021  14:05:09"));
}

// The number typed and "zeige Bit" pressed, as a user does it.
void zeigeNummer(QWidget* haupt, const QString& nummer) {
    auto* nr = such<QLineEdit>(haupt, "Edit_Nr");
    nr->setText(nummer);
    such<QAbstractButton>(haupt, "BitBtn_Bit")->click();
    nr->deselect(); // the selection would hide the field's colour
    nr->setCursorPosition(nr->text().size());
    festeUhr(haupt);
}

// A file dropped on w, as the window system hands the drop to the widgets.
void legeAb(QWidget* w, const QString& datei) {
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(datei)});
    const QPoint p = w->rect().center();
    QDragEnterEvent rein(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &rein);
    QDropEvent fallen(QPointF(p), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &fallen);
    if (!fallen.isAccepted()) abbruch(QStringLiteral("Ablegen abgelehnt: ") + datei);
}

void quabitFotos(quabit::Dienste& dienste, const QString& beispiel) {
    QTemporaryDir tmp;
    if (!tmp.isValid()) abbruch(QStringLiteral("kein temporärer Ordner"));
    const QString ordner = tmp.path() + QLatin1Char('/');
    for (const char* name : {"ALARM.COM", "SAVE.SPF"}) {
        const QString n = QString::fromUtf8(name);
        if (!QFile::copy(beispiel + n, ordner + n)) abbruch(QStringLiteral("Beispieldatei fehlt: ") + beispiel + n);
    }
    // Both files chosen and kept, position and layout stored: what a technician's folder holds.
    const QString ini = QStringLiteral("[Fenster]\r\nPos_x=100\r\nPos_y=100\r\nPos_save=1\r\nSIN_Art=1\r\n"
                                       "[Quabit]\r\nDB2_save=1\r\nDB2_Pfad=%1ALARM.COM\r\n"
                                       "DB18_save=1\r\nDB18_Pfad=%1SAVE.SPF\r\n")
                            .arg(ordner);
    schreibe(ordner + QStringLiteral("Quabit.ini"), ini.toLocal8Bit());
    dienste.programmOrdner = ordner.toStdString();

    quabit::ProgrammZustand zustand;
    quabit::Fenster fenster = quabit::erzeugeFenster(zustand, dienste);
    QWidget* haupt = fenster.form1.get();
    such<QTimer>(haupt, "Timer1")->stop(); // ticked by hand below
    haupt->show();
    haupt->activateWindow();
    warte([&] { return zustand.shell.StartErledigt; }, "erste Aktivierung des Hauptfensters");
    foto(fenster.formA.get(), "anlaufbild.png");
    for (int i = 0; i < quabit::AnlaufStart; ++i)
        fenster.form1->Timer1Timer();
    warte([&] { return !fenster.formA->isVisible(); }, "Ende des Anlaufbildes");
    ruhe(100);

    zeigeNummer(haupt, QStringLiteral("510102"));
    foto(haupt, "hauptfenster.png");

    zeigeNummer(haupt, QStringLiteral("703200"));
    foto(haupt, "abgelehnt.png");

    such<QAbstractButton>(haupt, "RadioGroup_3")->click();
    zeigeNummer(haupt, QStringLiteral("510102"));
    foto(haupt, "symbolisch.png");

    such<QAbstractButton>(haupt, "RadioGroup_4")->click();
    auto* element = such<QComboBox>(haupt, "ComboBox_S_Bit");
    element->setCurrentIndex(2); // [3]
    fenster.form1->ComboBox_S_BitSelect();
    festeUhr(haupt);
    foto(haupt, "safety.png");

    // Back to "neue Struktur" before the settings window: its closing re-activates the main window.
    such<QAbstractButton>(haupt, "RadioGroup_1")->click();
    zeigeNummer(haupt, QStringLiteral("510102"));
    such<QAbstractButton>(haupt, "Button_Einst")->click();
    QWidget* einst = fenster.formE.get();
    warte([&] { return einst->isVisible(); }, "Einstellungsfenster");
    such<QAbstractButton>(einst, "SpeedButton_FRG")->click(); // the symbol group released for editing
    // The real paths lie in a temporary folder; the picture shows where a technician keeps them.
    such<QLabel>(einst, "Label_Pfad_Fe")->setText(QStringLiteral("/media/service/STICK/Maschine_4711/ALARM.COM"));
    such<QLabel>(einst, "Label_Pfad_Sf")->setText(QStringLiteral("/media/service/STICK/Maschine_4711/SAVE.SPF"));
    foto(einst, "einstellungen.png");
    such<QAbstractButton>(einst, "ButtonE_Info")->click();
    foto(einst, "einstellungen_info.png");
    such<QAbstractButton>(einst, "ButtonE_Ende")->click();
    ruhe(50);

    // The alarm list (F3) over the example file, in "neue Struktur", opened
    // a second time at the picture's size: the columns fit the window as read.
    fenster.form1->zeigeAlarmliste();
    quabit::TFormL* liste = fenster.form1->alarmliste();
    liste->resize(1000, 330);
    fenster.form1->zeigeAlarmliste();
    warte([&] { return liste->geladen(); }, "Alarmliste gelesen");
    foto(liste, "alarmliste.png");
    // Several numbers pasted from an alarm log, one of them without an entry
    // in the file ("Verlauf" offers the numbers converted for the pictures above).
    liste->close();
    fenster.form1->zeigeAlarmliste();
    warte([&] { return liste->geladen(); }, "Alarmliste gelesen");
    such<QLineEdit>(liste, "Edit_Filter")->setText(QStringLiteral("700001 510102 700100 600115"));
    liste->wendeFilterAn();
    such<QLineEdit>(liste, "Edit_Filter")->deselect();
    foto(liste, "alarmliste_nummern.png");
    such<QLineEdit>(liste, "Edit_Filter")->clear();
    liste->wendeFilterAn();
    liste->close();
    ruhe(50);

    // The history after a few numbers in three layouts, its list open under
    // the number field. The list is a window of its own: drawn onto the main
    // window's picture where it stands.
    for (const auto& [art, nummer] : {std::pair{"RadioGroup_0", "700000"}, std::pair{"RadioGroup_2", "700100"},
                                      std::pair{"RadioGroup_1", "510102"}}) {
        such<QAbstractButton>(haupt, art)->click();
        zeigeNummer(haupt, QString::fromUtf8(nummer));
    }
    such<QAbstractButton>(haupt, "Button_Verlauf")->click();
    warte([] { return QApplication::activePopupWidget() != nullptr; }, "Verlaufsliste");
    QWidget* verlauf = QApplication::activePopupWidget();
    ruhe();
    QImage bild = haupt->grab().toImage();
    {
        QPainter maler(&bild);
        maler.drawPixmap(haupt->mapFromGlobal(verlauf->mapToGlobal(QPoint(0, 0))), verlauf->grab());
    }
    const QString verlaufBild = zielOrdner + QStringLiteral("verlauf.png");
    if (!bild.save(verlaufBild)) abbruch(QStringLiteral("kann nicht schreiben: ") + verlaufBild);
    verlauf->close();
    ruhe(50);
    // A TS file dragged onto the main window: the number shown is converted with it.
    zeigeNummer(haupt, QStringLiteral("700001"));
    legeAb(such<QLabel>(haupt, "Label_Text"), beispiel + QStringLiteral("ALARM.ts"));
    warte([&] { return QString::fromStdString(zustand.e.Pfad_Fe).endsWith(QStringLiteral("ALARM.ts")); },
          "die abgelegte TS-Datei als Alarmtextdatei");
    ruhe(50);
    festeUhr(haupt);
    foto(haupt, "ablegen.png");

    // Leave the folder's settings file alone: the close would write into it.
    fenster.form1->hide();
    fenster = quabit::Fenster();
}

void liteFotos() {
    quabit::lite::TForm1 lite;
    lite.show();
    lite.activateWindow();
    ruhe(100);
    such<QLineEdit>(&lite, "Edit_Nr")->setText(QStringLiteral("510102"));
    such<QAbstractButton>(&lite, "SpeedButton1")->click();
    foto(&lite, "lite.png");
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quabit::Dienste dienste;
    quabit::gui::Anwendung app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc < 3) abbruch(QStringLiteral("Aufruf: quabit_bildschirmfotos ZIELORDNER BEISPIELORDNER"));
    zielOrdner = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(zielOrdner);
    const QString beispiel = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');
    // Boxes (a vanished file, say) are recorded instead of waiting for a click.
    dienste.meldungen.beantworteVorab();
    dienste.oeffner.beantworteVorab();
    app.setzeMeldungen(&dienste.meldungen);

    quabitFotos(dienste, beispiel);
    liteFotos();

    for (const auto& m : dienste.meldungen.protokoll())
        std::fprintf(stderr, "quabit_bildschirmfotos: Meldung: %s\n", m.text.toLocal8Bit().constData());
    if (!dienste.meldungen.protokoll().isEmpty()) return 1;
    return 0;
}
