// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#include "core/DB18.h"

#include "core/Fehler.h"

namespace quabit {

// Entries 5 to 9 repeat entries 0 to 4 in the same order with SPL_DELTA in place of SPL_DATA. The
// index is the array kind that every function here takes, so the three tables must keep this order
// together.
const std::array<std::string_view, SArtAnzahl> SArt_Liste = {
    "SPL_DATA.INSEP",  "SPL_DATA.OUTSEP",  "SPL_DATA.INSIP",  "SPL_DATA.OUTSIP",  "SPL_DATA.MARKERSIP",
    "SPL_DELTA.INSEP", "SPL_DELTA.OUTSEP", "SPL_DELTA.INSIP", "SPL_DELTA.OUTSIP", "SPL_DELTA.MARKERSIP"};

// Same index order as SArt_Liste. DB18Beschreibung appends "[element]" to the entry.
const std::array<std::string_view, SArtAnzahl> SArt_Text = {"SPL Eingang : SPL_DATA.INSEP",
                                                            "SPL Ausgang : SPL_DATA.OUTSEP",
                                                            "SPL Anwender : SPL_DATA.INSIP",
                                                            "SPL Anwender : SPL_DATA.OUTSIP",
                                                            "SPL Anwender : SPL_DATA.MARKERSIP",
                                                            "Pegelunterschied NC-PLC : SPL_DELTA.INSEP",
                                                            "Pegelunterschied NC-PLC : SPL_DELTA.OUTSEP",
                                                            "Pegelunterschied NC-PLC : SPL_DELTA.INSIP",
                                                            "Pegelunterschied NC-PLC : SPL_DELTA.OUTSIP",
                                                            "Pegelunterschied NC-PLC : SPL_DELTA.MARKERSIP"};

const std::array<std::string_view, SArtAnzahl> SArt_Var = {
    "$A_INSE",       "$A_OUTSE",       "$A_INSI",       "$A_OUTSI",       "$A_MARKERSI",
    "$A_DELTA.INSE", "$A_DELTA.OUTSE", "$A_DELTA.INSI", "$A_DELTA.OUTSI", "$A_DELTA.MARKERSI"};

namespace {
// Every function that indexes the tables with art runs this check first, so an out-of-range kind
// throws instead of reading past the arrays.
void pruefe(int art, int element) {
    if (art < 0 || art >= SArtAnzahl || element < 1 || element > SElementMax)
        throw QuabitFehler("Art muss 0 bis 9 und Element 1 bis 64 sein");
}
} // namespace

DB18Bit rechneDB18(int art, int element) {
    pruefe(art, element);
    // Each kind occupies 8 bytes (64 bits) from byte 38 on. Example: art 2, element 19 gives byte
    // 38 + 16 + 18/8 = 56 and bit 18 % 8 = 2, shown as "DB18.DBX 56.2".
    return {38 + 8 * art + (element - 1) / 8, (element - 1) % 8};
}

std::optional<DB18Signal> rechneSignal(DB18Bit b) {
    // This is the inverse of rechneDB18. Example: byte 56, bit 2 gives ab = 18, so art 18/8 = 2
    // and element 18 % 8 * 8 + 2 + 1 = 19.
    const std::int32_t ab = b.byte - 38;
    // Out of range returns nothing rather than throwing, so any byte and bit can be looked up. The
    // 80 bytes 38..117 are the only ones accepted.
    if (ab < 0 || ab >= 8 * SArtAnzahl || b.bit < 0 || b.bit > 7) return std::nullopt;
    return DB18Signal{ab / 8, ab % 8 * 8 + b.bit + 1};
}

std::string DB18Signalname(DB18Signal s) {
    pruefe(s.art, s.element);
    return std::string(SArt_Liste[s.art]) + "[" + std::to_string(s.element) + "]";
}

// There is no range check, so any byte and bit are formatted.
std::string DB18Adresse(DB18Bit b) {
    return "DB18.DBX " + std::to_string(b.byte) + "." + std::to_string(b.bit);
}

std::string DB18Beschreibung(int art, int element) {
    pruefe(art, element);
    return std::string(SArt_Text[art]) + "[" + std::to_string(element) + "]";
}

std::string DB18Variable(int art, int element) {
    pruefe(art, element);
    std::string name = std::string(SArt_Var[art]) + "[" + std::to_string(element) + "]";
    // The longest name, "$A_DELTA.MARKERSI[64]", has 21 characters, so kind 9 from element 10 on
    // loses its closing bracket to the cut.
    if (name.size() > 20) name.resize(20);
    return name;
}

} // namespace quabit
