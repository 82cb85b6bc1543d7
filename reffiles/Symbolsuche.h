// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Safety program lookup: the symbol of the first "DEFINE <symbol> AS $<name>"
// whose name equals the name sought.
#include <string>
#include <string_view>

namespace quabit {

enum class SymbolAusgang {
    Fehlt,           // empty path, or no file at it
    KeineDefinition, // no definition was complete enough to reach its name
    NichtDefiniert,  // definitions were compared, none for the name
    Gefunden,
};

struct SymbolErgebnis {
    SymbolAusgang ausgang = SymbolAusgang::Fehlt;
    std::string symbol; // at most 60 characters, as written in the file (Windows-1252)
};

inline constexpr std::size_t SymbolMax = 60;
inline constexpr std::size_t NameMax = 20;

// UTF-8 path; the name (Windows-1252, upper case, at most 20 characters) is
// compared with the upper-cased name of each definition, cut to 20. Stops at
// the first match. Throws QuabitFehler when the file exists but cannot be read.
SymbolErgebnis sucheSymbol(const std::string& pfad, std::string_view name);

// The same on a file's content that is in memory already; never Fehlt.
SymbolErgebnis sucheSymbolImInhalt(std::string_view inhalt, std::string_view name);

} // namespace quabit
