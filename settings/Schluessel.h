// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The one table of the settings file's keys: reading, writing and the default
// file all use it.
#include "core/DB2.h"
#include "core/Version.h"

#include <array>
#include <iterator>
#include <string_view>

namespace quabit {

struct Schluessel {
    std::string_view sektion;
    std::string_view name;
    std::string_view leseStandard;            // value when the key is absent
    std::string_view dateiStandard;           // value in the default file
    bool schreibbar = false;                  // WertSchreiben accepts it
    std::string SymbolikONE::*feld = nullptr; // symbol name it holds
};

inline constexpr std::string_view kPVers = "Version " QUABIT_VERSION_TEXT;
static_assert(kPVers.substr(8) == VersionText, "PVers follows VersionText");

// Every key but the thirteen symbol names, which core's SymbolNamen adds below.
inline constexpr Schluessel kSchluesselOhneSymbolik[] = {
    {"Fenster", "Pos_x", "100", "100", true},
    {"Fenster", "Pos_y", "100", "100", true},
    {"Fenster", "Pos_save", "0", "0", true},
    {"Fenster", "SIN_Art", "1", "1", true},
    {"Quabit", "PVers", "", kPVers},
    {"Quabit", "DB2_save", "0", "0", true},
    {"Quabit", "DB2_Pfad", "C:\\*.COM", "C:\\*.com", true},
    {"Quabit", "DB18_save", "0", "0", true},
    {"Quabit", "DB18_Pfad", "C:\\*.SPF", "C:\\*.spf", true},
    {"IPv4", "Adresse", "", "192.168.214.1"},
};

inline constexpr auto kSchluessel = [] {
    constexpr std::size_t n = std::size(kSchluesselOhneSymbolik);
    std::array<Schluessel, n + SymbolNamen.size()> t{};
    for (std::size_t i = 0; i < n; ++i)
        t[i] = kSchluesselOhneSymbolik[i];
    for (std::size_t i = 0; i < SymbolNamen.size(); ++i) {
        const SymbolName& s = SymbolNamen[i];
        t[n + i] = {"DB2", s.schluessel, s.standard, s.standard, false, s.feld};
    }
    return t;
}();

// The entry of a known key name (exact letters).
const Schluessel& schluessel(std::string_view name);
// The entry when WertSchreiben may write the key (exact letters), else nullptr.
const Schluessel* schreibbarerSchluessel(std::string_view name);

} // namespace quabit
