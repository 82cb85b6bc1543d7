// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
#pragma once
// Alarm number -> DB2 bit, for the classic, extended and SINUMERIK ONE layouts.
// All texts are Windows-1252 bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quabit {

// Layout record; GST_DB2 fills it.
struct DB2Struktur {
    bool AlMsg = false;
    bool SIN_ONE = false;
    bool Symbolisch = false;
    std::int32_t AByte_Kanal = 0, DByte_Kanal = 0;
    std::int32_t AByte_Achse = 0, DByte_Achse = 0;
    std::int32_t AByte_User = 0, DByte_User = 0;
    std::int32_t mlfNr_VS = 0, mlfNr_VSES = 0, mlfNr_ES = 0, mlfNr_ST = 0, mlfNr_GEOx = 0;
    std::int32_t mlfNr_Achse = 0, mlfNr_User = 0;
    bool operator==(const DB2Struktur&) const = default;
};

// The thirteen SINUMERIK ONE symbol names (each at most 20 characters).
struct SymbolikONE {
    std::string DB_Name, Kanal, Achse, User;
    std::string K_VS, K_VSES, K_ES, K_NCST, K_GEO1, K_GEO2, K_GEO3;
    std::string A_VSSP, U_Quab;

    static constexpr std::size_t MaxLaenge = 20;
    static SymbolikONE Standard();
    bool operator==(const SymbolikONE&) const = default;
};

// The one table of the thirteen names, in the settings file's order: the key
// in its section [DB2] (the field's own name), the field, the default. The
// settings file and the settings window go by it too.
struct SymbolName {
    std::string_view schluessel;
    std::string SymbolikONE::*feld;
    std::string_view standard;
};
inline constexpr std::array<SymbolName, 13> SymbolNamen = {{
    {"DB_Name", &SymbolikONE::DB_Name, "LBP_AlarmMsgs"},
    {"Kanal", &SymbolikONE::Kanal, "ChanA"},
    {"Achse", &SymbolikONE::Achse, "AxisA"},
    {"User", &SymbolikONE::User, "UserA"},
    {"K_VS", &SymbolikONE::K_VS, "FDD_5C00xx"},
    {"K_VSES", &SymbolikONE::K_VSES, "FDD_RID_5C01xx"},
    {"K_ES", &SymbolikONE::K_ES, "RID_5C02xx"},
    {"K_NCST", &SymbolikONE::K_NCST, "NCSD_5C03xx"},
    {"K_GEO1", &SymbolikONE::K_GEO1, "FdStop_1_5C11xx"},
    {"K_GEO2", &SymbolikONE::K_GEO2, "FdStop_2_5C12xx"},
    {"K_GEO3", &SymbolikONE::K_GEO3, "FdStop_3_5C13xx"},
    {"A_VSSP", &SymbolikONE::A_VSSP, "AAFdStop60AAxx"},
    {"U_Quab", &SymbolikONE::U_Quab, "A70UUxx"},
}};

struct DB2Ergebnis {
    bool Fe = false;
    std::string FehlerText;   // " " when accepted
    std::string ReaktionText; // " " when refused
    std::string t_SymTxT;     // address text, empty when refused (at most 60 characters)
    std::string StrFeNr;      // the entered text cut after 6 characters
    std::int32_t DB_Bereich = 0, DB_Art = 0, DB_lfNr = 0;
    bool Kanal = false, Achse = false, User = false;
    bool VS = false, VSES = false, ES = false, ST = false, GEO1 = false, GEO2 = false, GEO3 = false;
    std::int32_t t_Kz = 0;
    std::int32_t Kx = 0;
    std::int32_t p_Byte = 0, p_Bit = 0;
};

inline constexpr std::size_t NummerLaenge = 6;
inline constexpr std::size_t SymTxtMax = 60;

extern const std::array<std::string_view, 13> FehlerTexte;
extern const std::array<std::string_view, 2> ArtText; // [0] error kind, [1] message kind

// Layout record for index 0..3; any other index is treated like the nearest valid one.
DB2Struktur GST_DB2(int index);

// Converts the number text. Throws QuabitFehler ("'%s' ist kein gültiger
// Integerwert") when one of the first six of six or more characters is not 0-9.
DB2Ergebnis rechneDB2(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& namen);
// The same into an existing record, reusing its strings (batch work); after a
// throw its content is unspecified.
void rechneDB2(std::string_view nummer, const DB2Struktur& s, const SymbolikONE& namen, DB2Ergebnis& ziel);

// Appends the symbolic address of an accepted result without the cut at
// SymTxtMax: the whole symbol as the PLC tool shows it.
void haengeSymbolischeAdresseAn(std::string& ziel, const DB2Ergebnis& e, const SymbolikONE& namen);

// The way back: the alarm number (0..999999) whose conversion in this layout
// gives byte and bit, or nothing when no number does.
std::optional<std::int32_t> rechneNummer(std::int32_t byte, std::int32_t bit, const DB2Struktur& s);

} // namespace quabit
