// SPDX-FileCopyrightText: 2026 Quabit contributors
// SPDX-License-Identifier: MIT
// Any bytes as the number, any layout, any symbol names.
#include "core/DB2.h"
#include "core/Fehler.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n < 1) return 0;
    const int layout = daten[0] % 6 - 1; // also outside 0..3
    std::string rest(reinterpret_cast<const char*>(daten + 1), n - 1);
    quabit::SymbolikONE namen = quabit::SymbolikONE::Standard();
    // Text behind a NUL fills the names (long ones included).
    if (const auto nul = rest.find('\0'); nul != std::string::npos) {
        const std::string name = rest.substr(nul + 1);
        namen.DB_Name = namen.Kanal = namen.Achse = namen.User = namen.K_VSES = namen.A_VSSP = namen.U_Quab = name;
        rest.resize(nul);
    }
    try {
        const quabit::DB2Ergebnis e = quabit::rechneDB2(rest, quabit::GST_DB2(layout), namen);
        if (e.t_SymTxT.size() > 60) std::abort();
        if (e.Fe != e.t_SymTxT.empty()) std::abort();
        if (!e.Fe && (e.Kx < 0 || e.Kx > 1065 || e.p_Bit < 0 || e.p_Bit > 7)) std::abort();
        if (e.Fe == (e.FehlerText == " ")) std::abort();
    } catch (const quabit::QuabitFehler&) {
        // The number-format failure: six or more characters, one of the first six not a digit.
        if (rest.size() < 6) std::abort();
    }
    return 0;
}
