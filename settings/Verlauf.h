// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// The numbers converted last, newest first, each with the layout it was
// converted in: kept in a section of its own in Quabit.ini, read at start,
// written at close together with the other close-time values.
//
//   [Verlauf]
//   Nummer1=510102,1
//   Nummer2=700000,3
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quabit {

struct Verlaufseintrag {
    std::string nummer;      // six digits
    std::int32_t layout = 1; // 0..3, as SIN_Art
    bool operator==(const Verlaufseintrag&) const = default;
};

using Verlauf = std::vector<Verlaufseintrag>;

inline constexpr std::size_t VerlaufMax = 20;
inline constexpr std::string_view VerlaufSektion = "Verlauf";

// Puts a number converted just now at the front; the same number further back
// goes (its layout is the new one), the oldest beyond VerlaufMax too. A text
// that is no six-digit number or a layout outside 0..3 changes nothing.
void merkeNummer(Verlauf& v, std::string_view nummer, std::int32_t layout);

// The history of a settings file's content (VerlaufIni.h has the rules).
Verlauf VerlaufAusInhalt(std::string inhalt);

} // namespace quabit
