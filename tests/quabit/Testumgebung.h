// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// One run of the program for a Qt test: its own services with a temporary
// program folder, message boxes, file dialogs and "open" answered in advance,
// the three windows created in order.
#include "gui/Anwendung.h"
#include "quabit/Dienste.h"
#include "quabit/Programm.h"
#include "quabit/fenster/Anlauf.h"
#include "quabit/fenster/Unit_Einstellungen.h"
#include "quabit/fenster/Unit_Quabit.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#ifndef _WIN32
#include <unistd.h>
#endif

class QComboBox;
class QFileDialog;

namespace quabit::test {

// Fixture folder (with trailing slash).
QString daten();

class Lauf {
public:
    Lauf();
    ~Lauf();

    QString ordner() const; // program folder (Quabit.ini, Quabit.pdf), with trailing slash
    // Writes Quabit.ini (lines joined with CR LF, Latin-1 = Windows-1252 for these texts).
    void schreibeIni(const QStringList& zeilen) const;
    // Value of a key in Quabit.ini (blanks around it removed); null when absent.
    QString iniWert(const QString& schluessel) const;
    bool iniDa() const;

    // Creates the windows, shows the main window, waits for its first
    // activation and runs the splash countdown to its end.
    bool starte();
    // The two halves of starte(): the windows (Timer1 stopped), then the main window shown
    // until its first activation has run.
    void erzeuge();
    bool zeigeHauptfenster();
    void ticks(int n);

    template <class T = QWidget> T* w(const QString& name) const {
        for (QWidget* f : {static_cast<QWidget*>(fenster.form1.get()), static_cast<QWidget*>(fenster.formE.get()),
                           static_cast<QWidget*>(fenster.formA.get())}) {
            if (!f) continue;
            if (f->objectName() == name) return qobject_cast<T*>(f);
            if (T* t = f->findChild<T*>(name)) return t;
        }
        return nullptr;
    }
    QString text(const QString& labelName) const;

    TForm1& haupt() const { return *fenster.form1; }
    TFormE& einst() const { return *fenster.formE; }
    QWidget& anlaufbild() const;

    // Texts of the boxes shown since the last call; the record is emptied.
    QStringList meldungen();
    // From here on the real message boxes and file dialogs (still recorded).
    void zeigeEchteDialoge();

    Dienste dienste; // outlives the windows
    ProgrammZustand zustand;
    Fenster fenster;

private:
    QTemporaryDir tmp_;
};

// A real file dialog answered as a user does: the path typed into the name
// field, then "Open"/"Save" (the dialog's own checks run).
void gibDateiEin(QFileDialog& dialog, const QString& pfad);

// Qt keeps the file dialogs' history in the user's own settings: a test run
// starts from none, as on a fresh machine, and leaves the user's alone.
void eigeneQtEinstellungen();

QString zwischenablage();
void setzeZwischenablage(const QString& text);
void klick(QWidget* w);

// Whether permissions hold this process back at all (root on POSIX).
inline bool darfAllesSchreiben() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}
// Brings another, foreign top-level window to the front (stands for another program).
void aktiviereFremd(QWidget& fremd);
// Opens a drop-down list and says what is wrong with it: empty when it opens
// at its field (below it, or above it where the screen has no room) as a
// scrolling list of a few rows, at most zeilen.
QString pruefeAufklappliste(QComboBox* liste, int zeilen);

} // namespace quabit::test

// Test main: the application object is the program's own, with its general error report.
#define QUABIT_QT_TEST_MAIN(Klasse)                                                                                    \
    int main(int argc, char** argv) {                                                                                  \
        quabit::test::eigeneQtEinstellungen();                                                                         \
        quabit::gui::Anwendung app(argc, argv);                                                                        \
        app.setQuitOnLastWindowClosed(false);                                                                          \
        Klasse t;                                                                                                      \
        return QTest::qExec(&t, argc, argv);                                                                           \
    }
