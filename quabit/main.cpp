// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Entry of Quabit: the services, the three windows, then the event loop until the main window has closed.
#include "gui/Anwendung.h"
#include "gui/Befehlszeile.h"
#include "quabit/Dienste.h"
#include "quabit/Programm.h"
#include "quabit/fenster/Unit_Quabit.h"

#include <iostream>

int main(int argc, char** argv) {
    if (const auto status = quabit::gui::beantworteBefehlszeile(
            argc, argv, "Quabit",
            "Quabit - vom Fehler zum Bit: SINUMERIK-Alarmnummer zu DB2-Bit mit Art, Reaktion und\n"
            "Alarmtext, Safety-Signal zu DB18-Bit mit Symbol; jedes Ergebnis in der Zwischenablage.\n"
            "Ohne Option öffnet sich das Hauptfenster; die Einstellungen stehen in Quabit.ini\n"
            "neben dem Programm, das Handbuch Quabit.pdf daneben öffnet der Knopf \"Hilfe\".\n"
            "  --version   zeigt die Version und endet\n"
            "  --help, -h  zeigt diese Hilfe und endet\n"
            "Für Skripte: quabit-cli --help.\n",
            std::cout))
        return *status;
    quabit::Dienste dienste; // outlives the application object, whose error report uses its boxes
    quabit::gui::Anwendung app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // the program ends with the main window, not with its last one
    app.setzeMeldungen(&dienste.meldungen);
    quabit::ProgrammZustand zustand;
    quabit::Fenster fenster = quabit::erzeugeFenster(zustand, dienste);
    quabit::beendeMitHauptfenster(fenster);
    fenster.form1->show();
    fenster.form1->activateWindow();
    return app.exec();
}
