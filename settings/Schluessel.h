// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The one table of the settings file's keys: reading, writing and the default
// file all use it. A key is named through the enum only, so a misspelt one
// does not compile instead of being lost at run time.
#include "core/DB2.h"
#include "core/Version.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace quabit {

enum class Schluessel : std::uint8_t {
    // [Fenster]
    Pos_x,
    Pos_y,
    Pos_save,
    SIN_Art,
    // [Quabit]
    PVers,
    DB2_save,
    DB2_Pfad,
    DB18_save,
    DB18_Pfad,
    Update_URL,
    // [IPv4]
    Adresse,
    // [DB2]: the thirteen symbol names, in the order of SymbolNamen
    DB_Name,
    Kanal,
    Achse,
    User,
    K_VS,
    K_VSES,
    K_ES,
    K_NCST,
    K_GEO1,
    K_GEO2,
    K_GEO3,
    A_VSSP,
    U_Quab,
};

struct SchluesselEintrag {
    Schluessel schluessel{}; // its own place in the table
    std::string_view sektion;
    std::string_view name;
    std::string_view leseStandard;                 // value when the key is absent
    std::optional<std::string_view> dateiStandard; // value in the default file; none: not in it
    bool schreibbar = false;                       // WertSchreiben accepts it
    std::string SymbolikONE::*feld = nullptr;      // symbol name it holds
};

inline constexpr std::string_view kPVers = "Version " QUABIT_VERSION_TEXT;
static_assert(kPVers.substr(8) == VersionText, "PVers follows VersionText");

// Every key but the thirteen symbol names, which core's SymbolNamen adds below.
inline constexpr SchluesselEintrag kSchluesselOhneSymbolik[] = {
    {Schluessel::Pos_x, "Fenster", "Pos_x", "100", "100", true},
    {Schluessel::Pos_y, "Fenster", "Pos_y", "100", "100", true},
    {Schluessel::Pos_save, "Fenster", "Pos_save", "0", "0", true},
    {Schluessel::SIN_Art, "Fenster", "SIN_Art", "1", "1", true},
    {Schluessel::PVers, "Quabit", "PVers", "", kPVers},
    {Schluessel::DB2_save, "Quabit", "DB2_save", "0", "0", true},
    {Schluessel::DB2_Pfad, "Quabit", "DB2_Pfad", "C:\\*.COM", "C:\\*.com", true},
    {Schluessel::DB18_save, "Quabit", "DB18_save", "0", "0", true},
    {Schluessel::DB18_Pfad, "Quabit", "DB18_Pfad", "C:\\*.SPF", "C:\\*.spf", true},
    // Written by hand only; empty or absent: the address built into the program.
    {Schluessel::Update_URL, "Quabit", "Update_URL", "", std::nullopt},
    {Schluessel::Adresse, "IPv4", "Adresse", "", "192.168.214.1"},
};

inline constexpr auto kSchluessel = [] {
    constexpr std::size_t n = std::size(kSchluesselOhneSymbolik);
    static_assert(static_cast<std::size_t>(Schluessel::DB_Name) == n, "the symbol names follow the other keys");
    std::array<SchluesselEintrag, n + SymbolNamen.size()> t{};
    for (std::size_t i = 0; i < n; ++i)
        t[i] = kSchluesselOhneSymbolik[i];
    for (std::size_t i = 0; i < SymbolNamen.size(); ++i) {
        const SymbolName& s = SymbolNamen[i];
        t[n + i] = {static_cast<Schluessel>(n + i), "DB2", s.schluessel, s.standard, s.standard, false, s.feld};
    }
    return t;
}();

static_assert(static_cast<std::size_t>(Schluessel::U_Quab) + 1 == kSchluessel.size(), "one entry per key");
static_assert(
    [] {
        for (std::size_t i = 0; i < kSchluessel.size(); ++i)
            if (kSchluessel[i].schluessel != static_cast<Schluessel>(i)) return false;
        return true;
    }(),
    "each key's entry stands at its place");

constexpr const SchluesselEintrag& eintragVon(Schluessel s) {
    return kSchluessel[static_cast<std::size_t>(s)];
}

} // namespace quabit
