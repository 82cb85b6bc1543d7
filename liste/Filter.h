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

enum class Filterart : std::uint8_t { Alle, Nummer, Text, Adressanfang, Adresse };

struct Filterergebnis {
    Filterart art = Filterart::Alle;
    std::vector<std::uint32_t> zeilen; // the matching rows, in list order
    // For an address: its alarm when no row holds it, or its safety signal.
    std::optional<Listenzeile> zusatz;
    bool ohneZiel = false; // an address that no number (no signal) gives
};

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

private:
    DB2Struktur struktur_;
    SymbolikONE namen_;
    Adressleser leser_;
};

} // namespace quabit
