// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The filter of the window "Alarmliste": one field, read the way a
// technician types into it.
//  - digits only: the alarms whose number begins with them ("7000");
//  - an address, «DB2.DBX 312.2» or «DB18.DBX 38.0» (blank optional, any
//    case; in the symbolic layout also the symbolic one): the alarm or the
//    safety signal on that bit, also when the file has no entry for it;
//  - the beginning of an address ("DB2.DBX 31"): the alarms whose address
//    begins so;
//  - two or more numbers, as copied from an alarm log or a mail (blanks,
//    commas, semicolons or line breaks between them): exactly those alarms,
//    in the order given, a number without an entry with its address;
//  - anything else is words: the alarms whose text holds every word, case
//    aside, umlauts and other letters too.
#include "core/Adresse.h"
#include "core/Textwerkzeug.h"
#include "liste/Alarmliste.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quabit {

enum class Filterart : std::uint8_t { Alle, Nummer, Text, Adressanfang, Adresse, Nummern };

// One row of several numbers' view: a row of the list, or a number's own row.
struct Nummernplatz {
    std::uint32_t index = 0; // in the list's rows, or (eigene) in Filterergebnis::eigene
    bool eigene = false;
    bool operator==(const Nummernplatz&) const = default;
};

struct Filterergebnis {
    Filterart art = Filterart::Alle;
    std::vector<std::uint32_t> zeilen; // the matching rows, in list order
    // For an address: its alarm when no row holds it, or its safety signal.
    std::optional<Listenzeile> zusatz;
    bool ohneZiel = false; // an address that no number (no signal) gives
    // Several numbers: each once, in the order given. zeilen holds the list's
    // rows among them; a number the list has no row for gets one in eigene.
    std::vector<Nummernplatz> reihe;
    std::vector<Listenzeile> eigene;
};

// The row at a place of several numbers' view.
const Listenzeile& zeileAn(const std::vector<Listenzeile>& zeilen, const Filterergebnis& f, Nummernplatz p);

// The separators between numbers: blank, tab, line ends, comma, semicolon.
bool istNummerntrenner(char c);

// The numbers of a text, when it holds two or more groups of digits and
// nothing but separators between them; nullopt for anything else, a single
// number too (that one is the beginning of a number). Only groups of six
// digits are numbers: a shorter one is still being typed.
std::optional<std::vector<std::string>> mehrereNummern(std::string_view eingabe);

class Listenfilter {
public:
    // The layout and names the rows were built with.
    Listenfilter(const DB2Struktur& s, const SymbolikONE& namen);

    // Builds the table a symbolic address is looked up in (every number of
    // the layout, about a second), so that the first one typed need not wait.
    // Only in the symbolic layout; elsewhere it does nothing.
    void bereiteVor();

    // The rows that the input (UTF-8) asks for.
    Filterergebnis filtere(const std::vector<Listenzeile>& zeilen, std::string_view eingabe);

    // The rows of the numbers, as several numbers typed give them: six digits
    // each (others are skipped), a number given twice once, where it first
    // stands. Also for a list of numbers kept elsewhere.
    Filterergebnis filtereNummern(const std::vector<Listenzeile>& zeilen, const std::vector<std::string>& nummern);

private:
    DB2Struktur struktur_;
    SymbolikONE namen_;
    Adressleser leser_;
};

} // namespace quabit
