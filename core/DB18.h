#pragma once
// Safety SPL signal (array kind 0..9, element 1..64) -> DB18 bit.
#include <array>
#include <cstdint>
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

// "DB18.DBX <byte>.<bit>"
std::string DB18Adresse(DB18Bit b);

// SArt_Text[art] + "[" + element + "]"
std::string DB18Beschreibung(int art, int element);

// SArt_Var[art] + "[" + element + "]", cut to 20 characters: the name sought in the safety program.
std::string DB18Variable(int art, int element);

} // namespace quabit
