// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The way back from a bit to what sets it: an address as the program shows it
// -> the alarm number (DB2) or the safety signal (DB18). Texts are
// Windows-1252 bytes.
#include "core/DB18.h"
#include "core/DB2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quabit {

struct AdressErgebnis {
    bool adresse = false;               // false: the text is no address, fehler says why
    std::string fehler;                 // empty for an address
    std::optional<std::int32_t> nummer; // DB2: the number whose conversion gives this address
    std::optional<DB18Signal> signal;   // DB18: the signal on this bit
};

// Reads «DB2.DBX 312.2» and «DB18.DBX 38.0» (the blank may be missing, any
// case), and in the symbolic layout the symbolic address built from the
// names, whole or cut as the program shows it. An address no number or signal
// gives has neither; a symbolic one that several numbers share when cut has
// none either. Blanks around the text do not count.
class Adressleser {
public:
    Adressleser(const DB2Struktur& s, const SymbolikONE& namen) : struktur_(s), namen_(namen) {}

    AdressErgebnis lies(std::string_view text);

private:
    std::optional<std::int32_t> symbolisch(std::string_view text);

    DB2Struktur struktur_;
    SymbolikONE namen_;
    // Symbolic address in lower case -> number, -1 where several share it;
    // made at the first symbolic address.
    std::unordered_map<std::string, std::int32_t> symbole_;
};

// Six digits with leading zeros.
std::string nummerText(std::int32_t nummer);

} // namespace quabit
