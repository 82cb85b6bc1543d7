#pragma once
// The one table of the settings file's keys: reading, writing and the default
// file all use it.
#include "core/DB2.h"
#include "core/Version.h"

#include <string_view>

namespace quabit {

struct Schluessel {
    std::string_view sektion;
    std::string_view name;
    std::string_view leseStandard;  // value when the key is absent
    std::string_view dateiStandard; // value in the default file
    bool schreibbar = false;        // WertSchreiben accepts it
    std::string SymbolikONE::*feld = nullptr; // symbol name it holds
};

inline constexpr std::string_view kPVers = "Version 04.01.00.44";
static_assert(kPVers.substr(8) == VersionText, "PVers follows VersionText");

inline constexpr Schluessel kSchluessel[] = {
    {"Fenster", "Pos_x", "100", "100", true},
    {"Fenster", "Pos_y", "100", "100", true},
    {"Fenster", "Pos_save", "0", "0", true},
    {"Fenster", "SIN_Art", "1", "1", true},
    {"Quabit", "PVers", "", kPVers},
    {"Quabit", "DB2_save", "0", "0", true},
    {"Quabit", "DB2_Pfad", "C:\\*.COM", "C:\\*.com", true},
    {"Quabit", "DB18_save", "0", "0", true},
    {"Quabit", "DB18_Pfad", "C:\\*.SPF", "C:\\*.spf", true},
    {"DB2", "DB_Name", "LBP_AlarmMsgs", "LBP_AlarmMsgs", false, &SymbolikONE::DB_Name},
    {"DB2", "Kanal", "ChanA", "ChanA", false, &SymbolikONE::Kanal},
    {"DB2", "Achse", "AxisA", "AxisA", false, &SymbolikONE::Achse},
    {"DB2", "User", "UserA", "UserA", false, &SymbolikONE::User},
    {"DB2", "K_VS", "FDD_5C00xx", "FDD_5C00xx", false, &SymbolikONE::K_VS},
    {"DB2", "K_VSES", "FDD_RID_5C01xx", "FDD_RID_5C01xx", false, &SymbolikONE::K_VSES},
    {"DB2", "K_ES", "RID_5C02xx", "RID_5C02xx", false, &SymbolikONE::K_ES},
    {"DB2", "K_NCST", "NCSD_5C03xx", "NCSD_5C03xx", false, &SymbolikONE::K_NCST},
    {"DB2", "K_GEO1", "FdStop_1_5C11xx", "FdStop_1_5C11xx", false, &SymbolikONE::K_GEO1},
    {"DB2", "K_GEO2", "FdStop_2_5C12xx", "FdStop_2_5C12xx", false, &SymbolikONE::K_GEO2},
    {"DB2", "K_GEO3", "FdStop_3_5C13xx", "FdStop_3_5C13xx", false, &SymbolikONE::K_GEO3},
    {"DB2", "A_VSSP", "AAFdStop60AAxx", "AAFdStop60AAxx", false, &SymbolikONE::A_VSSP},
    {"DB2", "U_Quab", "A70UUxx", "A70UUxx", false, &SymbolikONE::U_Quab},
    {"IPv4", "Adresse", "", "192.168.214.1"},
};

// The entry of a known key name (exact letters).
const Schluessel& schluessel(std::string_view name);
// The entry when WertSchreiben may write the key (exact letters), else nullptr.
const Schluessel* schreibbarerSchluessel(std::string_view name);

} // namespace quabit
