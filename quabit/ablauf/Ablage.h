// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Files dropped on the windows, decided without a window: which of the two
// files a dropped one becomes, or the box that says why it is refused. Box
// texts are UTF-8.
#include <optional>
#include <string>
#include <vector>

namespace quabit {

enum class DateiArt {
    Alarmtexte,          // a TS file or a *.COM file: the alarm-text file (Pfad_Fe)
    Sicherheitsprogramm, // a *.SPF file: the safety program (Pfad_Sf)
};

// Where the drop lands: anywhere on the main window, or on one of the
// settings window's path fields.
enum class AblageOrt { Hauptfenster, TextFeld, SymbolFeld };

// One of the dropped URLs.
struct Abgelegt {
    std::string pfad; // UTF-8: the local path, or the URL as given when it names no local file
    bool lokal = true;
    bool ordner = false;
};

// While the drag is over the window, before any file is read: false when the
// drop will be refused whatever the file is (none or several, not local).
bool ablageDenkbar(const std::vector<Abgelegt>& dateien);

struct AblageEntscheid {
    std::optional<DateiArt> art; // set: the file becomes this one, as "Datei laden" would choose it
    std::string meldung;         // else the box, and nothing changes
};

// Reads the head of a single local file to tell its kind.
AblageEntscheid entscheideAblage(const std::vector<Abgelegt>& dateien, AblageOrt ort);

// The kind by content, as the readers take a file: a TS head, or a *.COM
// entry (a line of more than ten characters that begins with six digits)
// among the first MiB; a safety program by its ending *.SPF. None for any
// other file. Throws QuabitFehler when the file cannot be read.
std::optional<DateiArt> dateiArt(const std::string& pfad);

} // namespace quabit
