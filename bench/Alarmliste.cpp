// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// The window "Alarmliste" over a large file, for bench/alarmliste.sh:
//
//   bench_alarmliste DATEI WORT LAEUFE
//
// opens the file in the list (F3's step) and waits until its table holds
// every row, then runs one filter pass for WORT; LAEUFE times each. Prints the
// best of each in microseconds, the rows, and the longest time the window's
// thread was held up while the file was read (the window would not answer):
// "<us open> <us filter> <rows> <found> <us longest stall>".
#include "core/DB2.h"
#include "gui/Anwendung.h"
#include "quabit/Dienste.h"
#include "quabit/Programm.h"
#include "quabit/fenster/Unit_Alarmliste.h"
#include "quabit/fenster/Unit_Quabit.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: bench_alarmliste DATEI WORT LAEUFE\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    quabit::Dienste dienste;
    quabit::gui::Anwendung app(argc, argv);
    QTemporaryDir ordner; // no Quabit.ini of anybody's
    dienste.programmOrdner = QString(ordner.path() + QLatin1Char('/')).toStdString();
    dienste.meldungen.beantworteVorab();
    quabit::ProgrammZustand zustand;
    zustand.e.Pfad_Fe = argv[1];
    zustand.e.SIN_Art = 1;
    zustand.struktur = quabit::GST_DB2(1);
    quabit::Fenster fenster = quabit::erzeugeFenster(zustand, dienste);

    const QString wort = QString::fromUtf8(argv[2]);
    const int laeufe = std::max(1, std::atoi(argv[3]));
    qint64 oeffnen = std::numeric_limits<qint64>::max(), filtern = oeffnen, sperre = oeffnen;
    int zeilen = 0, gefunden = 0;
    for (int i = 0; i < laeufe; ++i) {
        quabit::TFormL* liste = fenster.form1->alarmliste();
        if (liste) liste->findChild<QLineEdit*>(QStringLiteral("Edit_Filter"))->clear();
        QElapsedTimer uhr, pause;
        uhr.start();
        pause.start();
        qint64 laengste = 0;
        fenster.form1->zeigeAlarmliste();
        liste = fenster.form1->alarmliste();
        while (!liste->geladen()) {
            laengste = std::max(laengste, pause.nsecsElapsed() / 1000);
            pause.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        laengste = std::max(laengste, pause.nsecsElapsed() / 1000);
        oeffnen = std::min(oeffnen, uhr.nsecsElapsed() / 1000);
        sperre = std::min(sperre, laengste);
        zeilen = liste->modell().rowCount();

        // One pass, without the pause the field waits for after a key.
        liste->findChild<QLineEdit*>(QStringLiteral("Edit_Filter"))->setText(wort);
        uhr.restart();
        liste->wendeFilterAn();
        filtern = std::min(filtern, uhr.nsecsElapsed() / 1000);
        gefunden = liste->modell().rowCount();
    }
    std::printf("%lld %lld %d %d %lld\n", static_cast<long long>(oeffnen), static_cast<long long>(filtern), zeilen,
                gefunden, static_cast<long long>(sperre));
    fenster = quabit::Fenster();
    return 0;
}
