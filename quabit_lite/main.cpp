// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "gui/Anwendung.h"
#include "gui/Befehlszeile.h"
#include "quabit_lite/Quabit_Unit.h"

#include <iostream>

int main(int argc, char** argv) {
    if (const auto status = quabit::gui::beantworteBefehlszeile(
            argc, argv, "Quabit_lite",
            "Quabit_lite - ein Fenster für die absolute DB2-Adresse einer SINUMERIK-Alarmnummer\n"
            "(alte Struktur, neue Struktur, SIN ONE); die Adresse landet in der Zwischenablage.\n"
            "Ohne Option öffnet sich das Fenster. Keine Einstellungen, keine Dateien.\n"
            "  --version   zeigt die Version und endet\n"
            "  --help, -h  zeigt diese Hilfe und endet\n",
            std::cout))
        return *status;
    quabit::gui::Anwendung anwendung(argc, argv);
    quabit::lite::TForm1 Form1;
    Form1.show();
    // The one window is the active one from the start; its activation runs UE.
    Form1.activateWindow();
    return quabit::gui::Anwendung::exec();
}
