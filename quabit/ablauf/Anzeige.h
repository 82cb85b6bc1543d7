// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// What the main window shows, decided without a window: the results of its
// steps leseNr, zeigeText and zeigeSymbol. The window only applies them (labels,
// the number field's colour, the copy button, the box, the path's fallback).
// Label texts are Windows-1252, box texts UTF-8.
#include "core/DB2.h"
#include "reffiles/Textsuche.h"
#include "settings/Verlauf.h"

#include <optional>
#include <string>
#include <string_view>

namespace quabit {

// leseNr, once it has set Label_DB2 to "DB2.DBX ???.?" and the two lines below it to " ".
struct NrAnzeige {
    bool rot = false;        // Edit_Nr red (refused), else lime
    std::string adresse;     // Label_DB2 and the clipboard; empty when refused
    std::string fehlerZeile; // Label_Fehler
    std::string artZeile;    // Label_Art
    std::string nummer;      // StrFeNr, for zeigeText
};
// Throws QuabitFehler like rechneDB2: a non-digit among the first six of six or more characters.
NrAnzeige nrAnzeige(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& symbolik);

// The DB2 layout (0..3) a record holds; -1 for none of them.
int strukturIndex(const DB2Struktur& s);
// A conversion the technician asked for goes into the history when its
// address is shown (not refused), with the layout it was converted in.
void merkeGewandelt(Verlauf& v, const NrAnzeige& a, const DB2Struktur& s);

// zeigeText up to the lookup, for the alarm-text file's path (UTF-8).
struct TextAnzeige {
    std::optional<std::string> zeile;   // Label_Text; none: unchanged
    std::optional<std::string> meldung; // a box
    bool platzhalter = false;           // Pfad_Fe falls back to the placeholder
    bool suchen = false;                // the file is there: look the number up, then textZeile
};
TextAnzeige textAnzeige(const std::string& pfad, const std::string& nummer);
// Label_Text after the lookup, in UTF-8 (a TS file's text can hold any letter),
// on one line (einzeilig: a TS translation may span lines).
std::string textZeile(const std::string& nummer, const TextErgebnis& t);

// zeigeSymbol, for the safety program's path (UTF-8) and the signal chosen
// (kind 0..9, element 1..64), once zeigeDB18 has set the placeholder line.
struct SymbolAnzeige {
    std::optional<std::string> zeile;   // Label_SText; none: unchanged
    std::optional<bool> knopf;          // Button_DB18Sym and Label_DB18Sym shown; none: unchanged
    std::optional<std::string> meldung; // a box
    bool platzhalter = false;           // Pfad_Sf falls back to the placeholder
};
// Throws QuabitFehler when the file is there but cannot be read.
SymbolAnzeige symbolAnzeige(const std::string& pfad, int art, int element);

} // namespace quabit
