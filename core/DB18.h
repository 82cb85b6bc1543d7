// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Safety SPL signal (array kind 0..9, element 1..64) -> DB18 bit.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quabit {

inline constexpr int SArtAnzahl = 10;
inline constexpr int SElementMax = 64;

extern const std::array<std::string_view, SArtAnzahl> SArt_Liste; // list items "SPL_DATA.INSEP" ...
extern const std::array<std::string_view, SArtAnzahl> SArt_Text;
extern const std::array<std::string_view, SArtAnzahl> SArt_Var;

struct DB18Bit {
    std::int32_t byte = 0;
    std::int32_t bit = 0;
    bool operator==(const DB18Bit&) const = default;
};

// Byte 38..117 and bit 0..7. Throws QuabitFehler outside kind 0..9 / element 1..64.
DB18Bit rechneDB18(int art, int element);

// One element of a signal array.
struct DB18Signal {
    int art = 0;     // 0..9
    int element = 1; // 1..64
    bool operator==(const DB18Signal&) const = default;
};

// The way back: the signal carried by byte and bit, or nothing outside 38.0..117.7.
std::optional<DB18Signal> rechneSignal(DB18Bit b);

// SArt_Liste[art] + "[" + element + "]", e.g. "SPL_DATA.INSEP[1]"
std::string DB18Signalname(DB18Signal s);

// "DB18.DBX <byte>.<bit>"
std::string DB18Adresse(DB18Bit b);

// SArt_Text[art] + "[" + element + "]"
std::string DB18Beschreibung(int art, int element);

// SArt_Var[art] + "[" + element + "]", cut to 20 characters: the name sought in the safety program.
std::string DB18Variable(int art, int element);

} // namespace quabit
