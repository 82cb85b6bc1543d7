// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The settings record and the settings file Quabit.ini beside the program
// file: a Windows profile ("INI") file, Windows-1252, CR LF.
//
// Paths are held in UTF-8 (they are file names of this system) and stored in
// the file as Windows-1252; symbol names are Windows-1252 throughout.
#include "core/DB2.h"
#include "settings/Schluessel.h"
#include "settings/Verlauf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quabit {

inline constexpr std::string_view PlatzhalterFe = "C:\\*.COM";
inline constexpr std::string_view PlatzhalterSf = "C:\\*.SPF";
inline constexpr std::string_view IniName = "Quabit.ini";

struct Einstellungen {
    std::int32_t Pos_x = 0, Pos_y = 0;
    std::int32_t Pos_save = 0, DB2_save = 0, DB18_save = 0;
    std::int32_t SIN_Art = 0;
    std::string Pfad_Fe{PlatzhalterFe};
    std::string Pfad_Sf{PlatzhalterSf};
    quabit::SymbolikONE SymbolikONE; // empty until read
    quabit::Verlauf verlauf;         // the numbers converted last (Verlauf.h)
};

// Window steps of the operations below. The programs bind them to the
// settings window; without a window they do nothing.
class EinstellungenAnzeige {
public:
    virtual ~EinstellungenAnzeige() = default;
    // Start-up step 3: CheckBox_saveP ticked or cleared.
    virtual void zeigePositionSpeichern(bool /*an*/) {}
    // Start-up step 6: both keep-flag boxes and both path labels.
    virtual void zeigePfade(const Einstellungen&) {}
    // Start-up step 8 and SymbolikLaden: the thirteen edit boxes.
    virtual void zeigeSymbolik(const SymbolikONE&) {}
    // BasiswerteSchreiben's message box (UTF-8).
    virtual void meldung(const std::string& /*text*/) {}
};

// The settings file in a folder (given with its trailing separator; the
// programs give the folder of their program file). The operations below take
// this path.
std::string IniPfad(std::string_view ordnerMitTrenner);

// Creates the default file (47 lines), marks it hidden, shows the message.
// A file that another instance created meanwhile is kept (no message).
// Throws QuabitFehler ("Dateizugriff verweigert", ...) when it cannot be created.
void BasiswerteSchreiben(const std::string& iniPfad, EinstellungenAnzeige& anzeige);

// The start-up read. Throws QuabitFehler on a non-integer value (the record
// keeps what was read before it) or an unreadable file; always marks the file hidden.
void EinstellungenLesen(const std::string& iniPfad, Einstellungen& e, EinstellungenAnzeige& anzeige);

// The reading steps of EinstellungenLesen on the file's content, which is
// there already (the file itself is not touched).
void EinstellungenAusInhalt(std::string inhalt, Einstellungen& e, EinstellungenAnzeige& anzeige);

// Writes one value (UTF-8) under a key of the Fenster or Quabit section that
// the program keeps (schreibbar in the table); any other key writes nothing.
// Throws "In %s kann nicht geschrieben werden".
void WertSchreiben(const std::string& iniPfad, Schluessel schluessel, std::string_view wertUtf8);
// What WertSchreiben does to the file's content.
void WertSetzen(std::string& inhalt, Schluessel schluessel, std::string_view wertUtf8);

// The close-time values (key, value UTF-8), written in one replacement of the
// file: all of them, or none when the write is refused or the program killed.
// Keys that WertSchreiben would not write are skipped.
// Throws "In %s kann nicht geschrieben werden".
void WerteSchreiben(const std::string& iniPfad, const std::vector<std::pair<Schluessel, std::string>>& werte);
// The same, and the history of numbers in its own section, in that one
// replacement too.
void WerteSchreiben(const std::string& iniPfad, const std::vector<std::pair<Schluessel, std::string>>& werte,
                    const Verlauf& verlauf);

// True when Quabit.ini gives the path back unchanged: every character has a
// Windows-1252 form, no line break, no blank or tab at either end.
bool pfadSpeicherbar(std::string_view pfadUtf8);
// The form of a chosen path that Quabit.ini can hold: the path itself or, on
// Windows, its short (8.3) form; nullopt when there is none. The file is then
// used only until the program ends.
std::optional<std::string> speicherbarerPfad(const std::string& pfadUtf8);

// Reloads the thirteen symbol names (cut to 20) into e.SymbolikONE; never creates the file.
void SymbolikLaden(const std::string& iniPfad, Einstellungen& e, EinstellungenAnzeige& anzeige);

// The thirteen symbol names of a settings file's content, read as SymbolikLaden
// reads them: an absent key gives its default, each name is cut to 20.
SymbolikONE SymbolikAusInhalt(std::string inhalt);

// The value of one key in a settings file's content (Windows-1252), read as
// the start-up read reads it: an absent key gives its default.
std::string WertAusInhalt(std::string inhalt, Schluessel schluessel);

// Stores the thirteen names as given (not cut) in section DB2; the record is not changed.
void SymbolikSpeichern(const std::string& iniPfad, const SymbolikONE& namen);

// The default file's content (tests compare it byte for byte).
std::string BasiswerteText(const std::string& datumZeitCp1252);

} // namespace quabit
