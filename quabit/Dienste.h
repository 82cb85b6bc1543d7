// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Everything the full program's windows take from outside that a test
// replaces, in one object: main makes it with the real services and hands it
// to the windows (and the error report's boxes to the application object).
// A test makes its own and has the services answer in advance (boxes, file
// dialogs, "open"), sets the folder and the limits, and assigns its own
// network and download functions.
#include "gui/Dialoge.h"
#include "platform/Datei.h"
#include "platform/Download.h"
#include "platform/Netz.h"
#include "settings/Einstellungen.h"

#include <chrono>
#include <functional>
#include <string>

namespace quabit {

// The update check's ways out: whether a network is there, and the download.
struct UpdateDienste {
    std::function<bool()> netzwerkAktiv = [] { return platform::NetzwerkAktiv(); };
    std::function<platform::DownloadErgebnis(const std::string& url, const std::string& zielUtf8,
                                             platform::DownloadArt art, const platform::DownloadGrenzen& grenzen,
                                             const platform::DownloadWeiter& weiter)>
        urlLaden = [](const std::string& url, const std::string& ziel, platform::DownloadArt art,
                      const platform::DownloadGrenzen& grenzen, const platform::DownloadWeiter& weiter) {
            return platform::UrlLaden(url, ziel, art, grenzen, weiter);
        };
};

struct Dienste {
    Dienste() = default;
    Dienste(const Dienste&) = delete; // the windows hold it by reference
    Dienste& operator=(const Dienste&) = delete;

    gui::Meldungen meldungen;
    gui::Dateidialoge dateidialoge;
    gui::Oeffner oeffner; // the manual and the download page
    // The program folder, with its trailing separator: Quabit.ini, Quabit.pdf
    // and, during a check, the copy Version.txt.
    std::string programmOrdner = platform::programmOrdner();
    platform::DownloadGrenzen downloadGrenzen;
    UpdateDienste update;
    // How long a conversion waits for its alarm text; a slower file's text
    // follows when it is read.
    std::chrono::milliseconds textWartezeit{150};

    std::string iniPfad() const { return IniPfad(programmOrdner); }
};

} // namespace quabit
